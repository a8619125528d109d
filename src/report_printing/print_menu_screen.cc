/*
 * Draws the report menu for the set held in the program state and returns the id of the screen
 * that the user's choice leads to. One table supplies both the item labels and their target
 * screens, so drawing and choosing cannot disagree.
 */
#include "report_printing/print_menu_screen.h"

#include "shell/screen_kit.h"

namespace mrv {

namespace {

// The value after the items is where Enter leads, the same screen as item 9.
const Menu PRINT_MENU{"Print Progress Reports : ",
                      "Would you like to..",
                      {{"1", "Print Individual Reports", ScreenId::StudentChoice},
                       {"2", "Print All Class Reports", ScreenId::PrintWholeClass},
                       {"3", "Print Class Summary Report", ScreenId::PrintSummary},
                       {"4", "Print a Quick Report", ScreenId::StartQuickReport},
                       {"9", "Return to Previous Menu", ScreenId::PrintReportSet}},
                      ScreenId::PrintReportSet};

}  // namespace

ScreenId PrintMenuScreen(Program& program) {
  Console& console = program.console;
  ProgramState& state = program.state;
  drawMenu(console, state, PRINT_MENU);
  // The menu title takes columns 20 to 44, so the name follows it directly.
  writeAt(console, 7, 45, colours::VALUE, state.classRecord.className);
  writeAt(console, 8, 38, colours::TITLE, "From : ");
  writeAt(console, 8, 45, colours::VALUE, state.reportSet.reportDate);
  console.setColour(colours::NORMAL);
  return chooseMenuItem(console, PRINT_MENU);
}

}  // namespace mrv
