// What every print run shares: the student count it runs to and the print
// job it ends with.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// The number of students of the open set, as a whole number the loops can
// trust whatever a file held.
int studentCountOf(const ClassRecord& record);

// Hands the run's output to the printer as one job, titled with the class
// and the report date.
void endPrintRun(Program& program);
std::string printJobTitle(const ProgramState& state);

}  // namespace mrv
