#include "report_printing/print_whole_class_screen.h"

#include "report_printing/print_run.h"
#include "report_printing/report_page.h"
#include "shell/screen_kit.h"

namespace mrv {

// The prompt stays on the screen while the pages print. F10 ends the run:
// the students after the cancelled page are not printed.
ScreenId PrintWholeClassScreen(Program& program) {
  if (askPrinterReady(program.console) == keys::ESCAPE) return ScreenId::PrintMenu;
  program.console.refresh();
  const int lastStudent = program.state.classRecord.studentCount;
  bool printedAny = false;
  for (int student = 1; student <= lastStudent; ++student) {
    if (program.state.reportSet.students[student].status == ReportStatus::NoReport) continue;
    printedAny = true;
    const PageOutcome outcome = printStudentReport(program, student);
    endStudentPages(program, student);
    if (outcome == PageOutcome::Cancelled) break;
  }
  // A run that printed nothing is no print job.
  if (printedAny) endPrintRun(program, PrintRun::Reports);
  return ScreenId::PrintMenu;
}

}  // namespace mrv
