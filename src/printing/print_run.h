// What every print run shares: the student count it runs to and the print
// job it ends with.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// Hands the run's output to the printer as one job, titled with the class
// and the report date.
void endPrintRun(Program& program);
std::string printJobTitle(const ProgramState& state);

}  // namespace mrv
