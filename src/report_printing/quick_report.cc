/*
 * Runs a quick report as two screens around the entry screen, which fills in the marks and grades
 * of student 0. The quickReport flag is raised before the name is asked and lowered on each way
 * back to PrintReportSet, so it stays up while the entry screen is open.
 */
#include "report_printing/quick_report.h"

#include "report_printing/print_run.h"
#include "report_printing/report_page.h"
#include "records/settings_file.h"
#include "reports/report_work.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

ScreenId leaveQuickReport(Program& program) {
  reportWork(program).quickReport = false;
  return ScreenId::PrintReportSet;
}

}  // namespace

// The page shows today's date and the current settings; the class, its
// categories and weights stay those of the loaded set.
ScreenId StartQuickReportScreen(Program& program) {
  Console& console = program.console;
  ProgramState& state = program.state;
  // A fresh StudentReport wipes the marks, grades and comments left by an earlier quick report.
  state.reportSet.students[0] = StudentReport{};
  state.reportSet.reportDate = state.todayDate;
  reportWork(program).quickReport = true;
  console.clearScreen();
  loadSettings(program.files, state.settings);
  writeAt(console, 10, 20, colours::NORMAL, "Quick Report for " + state.classRecord.className);
  writeAt(console, 14, 20, "Enter Student Name");
  writeAt(console, 15, 20, "[" + std::string(25, ' ') + "]");
  const FieldResult name = editTextField(console, 15, 21, 25);
  console.hideCursor();
  if (!name.isTyped()) return leaveQuickReport(program);
  state.classRecord.studentName[0] = name.text;
  reportWork(program).currentStudent = 0;
  return ScreenId::ReportEntry;
}

ScreenId PrintQuickReportScreen(Program& program) {
  // ESCAPE prints nothing but still goes through leaveQuickReport, or the flag would stay raised.
  if (askPrinterReady(program.console) == keys::ESCAPE) return leaveQuickReport(program);
  program.console.refresh();
  printStudentReport(program, 0);
  endPrintRun(program, PrintRun::QuickReport);
  return leaveQuickReport(program);
}

}  // namespace mrv
