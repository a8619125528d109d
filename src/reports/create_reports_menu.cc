#include "reports/create_reports_menu.h"

#include "records/report_files.h"
#include "records/settings_file.h"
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

// The lowest unassigned report slot of the class, "" when all are in use.
// Slots after the free one are not looked at.
std::string firstFreeReportSlot(Program& program) {
  for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
    std::string digit = std::to_string(r);
    std::string firstField = probeReportSlot(program.files, program.state.reportWork.classDigit, digit);
    if (reportSlotState(firstField) == ReportSlotState::Unassigned) return digit;
  }
  return "";
}

// The slot is only claimed in memory: a set cancelled before its first
// save leaves the file unassigned.
void startNewSet(Program& program, const std::string& reportDigit) {
  ProgramState& state = program.state;
  state.reportWork.startStudent = 1;
  state.reportSet.reportFileName = reportFileName(state.reportWork.classDigit, reportDigit);
  loadSettings(program.files, state.settings);
}

}  // namespace

ScreenId CreateReportsMenu(Program& program) {
  drawCreateReportsMenu(program);
  for (;;) {
    const ScreenId next = chooseMenuItem(program.console, CREATE_REPORTS_MENU);
    if (next != ScreenId::ReportEntry) return next;
    // A new set needs a free slot; without one the menu waits again.
    std::string reportDigit = firstFreeReportSlot(program);
    if (reportDigit.empty()) {
      refuseSlot(program.console, "All reports for this class are assigned");
      continue;
    }
    startNewSet(program, reportDigit);
    return next;
  }
}

}  // namespace mrv
