/*
 * Builds job titles and closes print runs, whether they finished or were given up. The quick
 * report flag in the report work decides which screen follows a run given up.
 */
#include "report_printing/print_run.h"

#include "print_destinations/run_notice.h"
#include "reports/report_work.h"

namespace mrv {

// A quick report is named after entry 0, whatever `student` is; Reports leaves the switch for the
// final return.
std::string printJobTitle(const ProgramState& state, PrintRun run, int student) {
  const std::string& date = state.reportSet.reportDate;
  switch (run) {
    case PrintRun::OneStudent:
      return state.classRecord.className + " " + date + " " +
             state.classRecord.studentName[student];
    case PrintRun::Summary:
      return state.classRecord.className + " " + date + " summary";
    case PrintRun::QuickReport:
      return "Quick report " + state.classRecord.studentName[0] + " " + date;
    case PrintRun::Reports:
      break;
  }
  return state.classRecord.className + " " + date + " reports";
}

ScreenId printRunGivenUp(Program& program) {
  program.console.disarmCancelKey();
  program.console.showNoticeUntilKey(runNotice(program.printer.lastRun(), noticeHome()));
  // Read before it is cleared, since the return below still depends on it.
  const bool quick = reportWork(program).quickReport;
  reportWork(program).quickReport = false;
  return quick ? ScreenId::PrintReportSet : ScreenId::PrintMenu;
}

void endStudentPages(Program& program, int student) {
  program.printer.endDocument(printJobTitle(program.state, PrintRun::OneStudent, student));
}

void endPrintRun(Program& program, PrintRun run, int student) {
  program.printer.endJob(printJobTitle(program.state, run, student));
  // An empty notice is not shown, so the next screen then has no message to wait on.
  if (std::string notice = runNotice(program.printer.lastRun(), noticeHome()); !notice.empty())
    program.console.showNoticeUntilKey(notice);
}

}  // namespace mrv
