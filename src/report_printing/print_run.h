// What every print run shares: the student count it runs to and the print
// job it ends with.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// Report pages of the whole class, one student's page, the class summary,
// or a quick report; each kind of run has a title of its own, so that a PDF
// printer keeps every one of them.
enum class PrintRun { Reports, OneStudent, Summary, QuickReport };

// Hands the run's output to the printer as one job, and has the next screen
// say where it went. `student` is the one of a OneStudent run.
void endPrintRun(Program& program, PrintRun run, int student = 0);
// In a run of the class's pages: those of `student` are over, so that a
// printer that keeps a file per student can end that student's file.
void endStudentPages(Program& program, int student);
// A screen that prints. When the user gives the run up at a printer fault,
// it goes back to the screen that started the run: the report choice for a
// quick report, the report menu for the others, with no quick report under way.
ScreenId printRunGivenUp(Program& program);
template <ScreenFunction screen>
ScreenId printingScreen(Program& program) {
  try {
    return screen(program);
  } catch (const PrintRunGivenUp&) {
    return printRunGivenUp(program);
  }
}

// "<class> <report date> reports", "<class> <report date> <student>",
// "<class> <report date> summary", or "Quick report <student> <date>".
std::string printJobTitle(const ProgramState& state, PrintRun run, int student = 0);

}  // namespace mrv
