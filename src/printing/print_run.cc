#include "printing/print_run.h"

#include <cmath>

namespace mrv {

int studentCountOf(const ClassRecord& record) {
  const float count = std::round(record.studentCount);
  if (!(count > 0)) return 0;
  return count > MAX_STUDENTS ? MAX_STUDENTS : static_cast<int>(count);
}

std::string printJobTitle(const ProgramState& state) {
  return state.classRecord.className + " " + state.reportSet.reportDate;
}

void endPrintRun(Program& program) { program.printer.endJob(printJobTitle(program.state)); }

}  // namespace mrv
