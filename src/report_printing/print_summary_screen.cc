/*
 * Escape at the printer prompt returns before anything is printed; otherwise the summary is sent
 * first and then closed as one job.
 */
#include "report_printing/print_summary_screen.h"

#include "report_printing/print_run.h"
#include "report_printing/summary_report.h"
#include "shell/screen_kit.h"

namespace mrv {

ScreenId PrintSummaryScreen(Program& program) {
  if (askPrinterReady(program.console) == keys::ESCAPE) return ScreenId::PrintMenu;
  program.console.refresh();
  printSummary(program);
  endPrintRun(program, PrintRun::Summary);
  return ScreenId::PrintMenu;
}

}  // namespace mrv
