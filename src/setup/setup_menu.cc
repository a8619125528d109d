/*
 * Draws a numbered menu, waits for a choice and returns the screen to go to next. One table
 * supplies both the texts and their targets, so an entry changed there changes what is drawn and
 * where it leads. Settings reach the disk only on the way to the main menu.
 */
#include "setup/setup_menu.h"

#include "records/settings_file.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

const Menu SETUP_MENU{"Initial Set Up Procedure",
                      "Would you like to..",
                      {{"1", "Enter/Edit Teacher", ScreenId::TeacherName},
                       {"2", "Enter/Edit Schoolname", ScreenId::SchoolName},
                       {"3", "Enter/Edit Academic Year", ScreenId::AcademicYear},
                       {"4", "Enter/Edit Progress Comments", ScreenId::ProgressComments},
                       {"5", "Enter/Edit Text Lines", ScreenId::TextLines},
                       {"6", "Enter/Edit Telephone Number", ScreenId::Telephone},
                       {"7", "Printer", ScreenId::Printer},
                       {"9", "Return to Main Menu", ScreenId::MainMenu}},
                      ScreenId::MainMenu};

}  // namespace

ScreenId SetupMenuScreen(Program& program) {
  drawMenu(program.console, program.state, SETUP_MENU);
  // The save below depends on the target, not on the key, so 9, Escape and Enter all save.
  const ScreenId next = chooseMenuItem(program.console, SETUP_MENU);
  // The edit screens change only the record in memory; leaving writes it all.
  if (next == ScreenId::MainMenu) saveSettings(program.files, program.state.settings);
  return next;
}

}  // namespace mrv
