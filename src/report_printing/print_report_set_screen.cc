/*
 * Lists the report dates of the chosen class and waits until a complete set is picked, which it
 * loads into the program state for the report menu. The class slot comes from the print work and
 * the class name from the class record, so both must be set beforehand.
 */
#include "report_printing/print_report_set_screen.h"

#include "report_printing/print_work.h"
#include "records/report_files.h"
#include "records/set_contents.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

namespace {

const ReportDateList SETS_TO_PRINT{"Print Progress Reports : ", "Print one set of reports",
                                   "Report Dates"};

void drawReportDates(Program& program) {
  const SetListing sets = listSets(program.files, printWork(program).classSlot);
  drawReportDateList(program.console, program.state, SETS_TO_PRINT,
                     program.state.classRecord.className, sets.firstFields, sets.contents);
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
    const ClassSlot classSlot = printWork(program).classSlot;
    const SetSlot setSlot = SetSlot::of(value);
    // The slot is probed before anything is loaded, so a refused set leaves the loaded one in
    // place. In the refusing cases `continue` goes on with the key loop, while `break` just leaves
    // the switch.
    switch (reportSlotState(probeReportSlot(program.files, classSlot, setSlot))) {
      case ReportSlotState::Unassigned:
        refuseSlot(console, "Report is unassigned");
        continue;
      case ReportSlotState::Incomplete:
        refuseSlot(console, "Report is incomplete");
        continue;
      case ReportSlotState::Complete:
        break;
    }
    loadReportSet(program.files, classSlot, setSlot, state);
    return ScreenId::PrintMenu;
  }
}

}  // namespace mrv
