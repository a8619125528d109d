#include "setup/setup_menu.h"

#include "setup/settings_file.h"
#include "shell/screen_kit.h"

namespace mrv {

ScreenId SetupMenu(Program& program) {
  Console& console = program.console;
  drawMenu(console, program.state, "Initial Set Up Procedure", "Would you like to..",
           {{"1", "Enter/Edit Teacher"},
            {"2", "Enter/Edit Schoolname"},
            {"3", "Enter/Edit Academic Year"},
            {"4", "Enter/Edit Progress Comments"},
            {"5", "Enter/Edit Text Lines"},
            {"6", "Enter/Edit Telephone Number"},
            {"9", "Return to Main Menu"}});
  Key key = waitForChoice(console, [](const Key& k) {
    int value = keyValue(k);
    return k == keys::ESCAPE || k == keys::ENTER || (value >= 1 && value <= 6) || value == 9;
  });
  switch (keyValue(key)) {
    case 1: return ScreenId::TeacherName;
    case 2: return ScreenId::SchoolName;
    case 3: return ScreenId::AcademicYear;
    case 4: return ScreenId::ProgressComments;
    case 5: return ScreenId::TextLines;
    case 6: return ScreenId::Telephone;
    default: break;  // 9, Escape and Enter
  }
  // The edit screens change only the record in memory; this writes it all.
  saveSettings(program.files, program.state.settings);
  return ScreenId::MainMenu;
}

}  // namespace mrv
