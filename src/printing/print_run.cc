/*
 * Ends a print run by handing the printer a title built from the open records at that moment, so
 * the class and report date must still be loaded.
 */
#include "printing/print_run.h"

namespace mrv {

std::string printJobTitle(const ProgramState& state, PrintRun run) {
  const std::string& date = state.reportSet.reportDate;
  switch (run) {
    case PrintRun::Summary:
      return state.classRecord.className + " " + date + " summary";
    case PrintRun::QuickReport:
      // Name 0 is the quick report's own student.
      return "Quick report " + state.classRecord.studentName[0] + " " + date;
    case PrintRun::Reports:
      break;
  }
  return state.classRecord.className + " " + date + " reports";
}

void endPrintRun(Program& program, PrintRun run) {
  program.printer.endJob(printJobTitle(program.state, run));
}

}  // namespace mrv
