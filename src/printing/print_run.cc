#include "printing/print_run.h"

namespace mrv {

std::string printJobTitle(const ProgramState& state) {
  return state.classRecord.className + " " + state.reportSet.reportDate;
}

void endPrintRun(Program& program) { program.printer.endJob(printJobTitle(program.state)); }

}  // namespace mrv
