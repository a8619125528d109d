#include "app/main_menu.h"

#include "setup/settings_file.h"
#include "shell/screen_kit.h"

namespace mrv {

ScreenId MainMenu(Program& program) {
  loadSettings(program.files, program.state.settings);
  drawMenu(program.console, program.state, "Main Menu", "Would you like to ..",
           {{"1", "Run Initial Set Up Procedure"},
            {"2", "Create/Edit Class Information"},
            {"3", "Create Progress Reports"},
            {"4", "Print Progress Reports"},
            {"5", "Delete Class Information/Progress Reports"},
            {"9", "End This Program"}});
  Key key = waitForChoice(program.console, [](const Key& k) {
    int value = keyValue(k);
    return (value >= 1 && value <= 5) || value == 9;
  });
  switch (keyValue(key)) {
    case 1: return ScreenId::SetupMenu;
    case 2: return ScreenId::ClassMenu;
    case 3: return ScreenId::CreateProgressReports;
    case 4: return ScreenId::PrintClass;
    case 5: return ScreenId::DeleteAllData;
    default: return ScreenId::End;
  }
}

}  // namespace mrv
