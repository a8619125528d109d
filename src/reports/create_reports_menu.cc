#include "reports/create_reports_menu.h"

#include "records/report_files.h"
#include "records/settings_file.h"
#include "reports/report_work.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

namespace {

const Menu CREATE_REPORTS_MENU{"Create Reports : ",
                               "Would you like to..",
                               {{"1", "Create New Reports", ScreenId::ReportEntry},
                                {"2", "Continue with Previous Set of Reports", ScreenId::ContinueReports},
                                {"3", "Delete a Set of Reports", ScreenId::DeleteReportSet},
                                {"9", "Return to Previous Menu", ScreenId::CreateProgressReports}},
                               ScreenId::CreateProgressReports};

void drawCreateReportsMenu(Program& program) {
  Console& console = program.console;
  drawMenu(console, program.state, CREATE_REPORTS_MENU);
  writeAt(console, 7, 37, colours::VALUE, program.state.classRecord.className);
  console.setColour(colours::NORMAL);
}

// The lowest unassigned report slot of the class, none when all are in use.
// Slots after the free one are not looked at.
SetSlot firstFreeReportSlot(Program& program) {
  for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
    const SetSlot slot = SetSlot::of(r);
    std::string firstField = probeReportSlot(program.files, reportWork(program).classSlot, slot);
    if (reportSlotState(firstField) == ReportSlotState::Unassigned) return slot;
  }
  return SetSlot{};
}

// The slot is only claimed in memory: a set cancelled before its first
// save leaves the file unassigned.
void startNewSet(Program& program, SetSlot setSlot) {
  ProgramState& state = program.state;
  reportWork(program).startStudent = 1;
  state.reportSet.reportFileName = reportFileName(reportWork(program).classSlot, setSlot);
  loadSettings(program.files, state.settings);
}

}  // namespace

ScreenId CreateReportsMenuScreen(Program& program) {
  drawCreateReportsMenu(program);
  for (;;) {
    const ScreenId next = chooseMenuItem(program.console, CREATE_REPORTS_MENU);
    if (next != ScreenId::ReportEntry) return next;
    // A new set needs a free slot; without one the menu waits again.
    const SetSlot setSlot = firstFreeReportSlot(program);
    if (!setSlot.chosen()) {
      refuseSlot(program.console, "All reports for this class are assigned");
      continue;
    }
    startNewSet(program, setSlot);
    return next;
  }
}

}  // namespace mrv
