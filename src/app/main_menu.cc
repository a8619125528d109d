/*
 * Draws the hub from one constant table and returns the ScreenId of the chosen row, which names
 * the screen to go to next.
 */
#include "app/main_menu.h"

#include "records/settings_file.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

// The hub has no way back: Escape and Enter are refused here.
const Menu MAIN_MENU{"Main Menu",
                     "Would you like to ..",
                     {{"1", "Run Initial Set Up Procedure", ScreenId::SetupMenu},
                      {"2", "Create/Edit Class Information", ScreenId::ClassMenu},
                      {"3", "Create Progress Reports", ScreenId::CreateProgressReports},
                      {"4", "Print Progress Reports", ScreenId::PrintClass},
                      {"5", "Delete Class Information/Progress Reports", ScreenId::DeleteAllData},
                      {"9", "End This Program", ScreenId::End}},
                     std::nullopt};

}  // namespace

ScreenId MainMenuScreen(Program& program) {
  // Fills program.state before drawMenu is handed it.
  loadSettings(program.files, program.state.settings);
  drawMenu(program.console, program.state, MAIN_MENU);
  // Takes the same table as the drawing, so a changed row changes both the text and its key; "9"
  // gives ScreenId::End.
  return chooseMenuItem(program.console, MAIN_MENU);
}

}  // namespace mrv
