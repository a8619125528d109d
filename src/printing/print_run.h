// What every print run shares: the student count it runs to and the print
// job it ends with.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// Report pages of the class (one student or all), the class summary, or a
// quick report; each kind of run has a title of its own, so that a PDF
// printer keeps every one of them.
enum class PrintRun { Reports, Summary, QuickReport };

// Hands the run's output to the printer as one job.
void endPrintRun(Program& program, PrintRun run);
// "<class> <report date> reports", "<class> <report date> summary", or
// "Quick report <student> <date>".
std::string printJobTitle(const ProgramState& state, PrintRun run);

}  // namespace mrv
