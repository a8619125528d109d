/*
 * Shows the print menu for the class and report date held in the program state, then turns one key
 * into the next screen. It loads nothing itself, so the report set has to be in the state before
 * this screen is entered.
 */
#include "printing/print_menu_screen.h"

#include "shell/screen_kit.h"

namespace mrv {

ScreenId PrintMenuScreen(Program& program) {
  Console& console = program.console;
  ProgramState& state = program.state;
  drawMenu(console, state, "Print Progress Reports : ", "Would you like to..",
           {{"1", "Print Individual Reports"},
            {"2", "Print All Class Reports"},
            {"3", "Print Class Summary Report"},
            {"4", "Print a Quick Report"},
            {"9", "Return to Previous Menu"}});
  writeAt(console, 7, 45, colours::VALUE, state.classRecord.className);
  writeAt(console, 8, 38, colours::TITLE, "From : ");
  writeAt(console, 8, 45, colours::VALUE, state.reportSet.reportDate);
  console.setColour(colours::NORMAL);
  // Keep this filter in step with the switch below: a digit accepted here without a case there
  // falls to the default and returns to the report set list, as 9 does.
  const Key key = waitForChoice(console, [](const Key& k) {
    const int value = keyValue(k);
    return k == keys::ESCAPE || k == keys::ENTER || (value >= 1 && value <= 4) || value == 9;
  });
  if (key == keys::ESCAPE || key == keys::ENTER) return ScreenId::PrintReportSet;
  switch (keyValue(key)) {
    case 1: return ScreenId::StudentChoice;
    case 2: return ScreenId::PrintWholeClass;
    case 3: return ScreenId::PrintSummary;
    case 4: return ScreenId::StartQuickReport;
    default: return ScreenId::PrintReportSet;
  }
}

}  // namespace mrv
