/*
 * Lists the report sets of the chosen class and loads the one picked, so that the print menu finds
 * it in the state. The class digit in printWork must be set beforehand. A refused key or slot
 * keeps the loop running, and only a complete set or a way back leaves it.
 */
#include "printing/print_report_set_screen.h"

#include "reports/report_files.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

namespace {

const ReportDateList SETS_TO_PRINT{"Print Progress Reports : ", "Print one set of reports",
                                   "Report Dates"};

void drawReportDates(Program& program) {
  drawReportDateList(program.console, program.state, SETS_TO_PRINT,
                     program.state.classRecord.className,
                     probeReportSlots(program.files, program.state.printWork.classDigit));
}

}  // namespace

ScreenId PrintReportSetScreen(Program& program) {
  Console& console = program.console;
  ProgramState& state = program.state;
  drawReportDates(program);
  for (;;) {
    const Key key = readSlotKey(console, "Select a report to print ( 1-8 )               ", 65);
    if (isWayBack(key)) return ScreenId::PrintClass;
    const int value = keyValue(key);
    if (value < 1 || value > MAX_REPORT_SETS) {
      console.beep();
      continue;
    }
    const std::string digit = std::to_string(value);
    // The slot is probed again here; the first fields read for drawing the list are not kept.
    switch (reportSlotState(probeReportSlot(program.files, state.printWork.classDigit, digit))) {
      case ReportSlotState::Unassigned:
        refuseSlot(console, "Report is unassigned");
        continue;
      case ReportSlotState::Incomplete:
        refuseSlot(console, "Report is incomplete");
        continue;
      case ReportSlotState::Complete:
        break;
    }
    // Reached only for a complete set, since the other two states continue the loop.
    loadReportSet(program.files, state.printWork.classDigit, digit, state);
    return ScreenId::PrintMenu;
  }
}

}  // namespace mrv
