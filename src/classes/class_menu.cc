#include "classes/class_screens.h"
#include "shell/screen_kit.h"

namespace mrv {

ScreenId ClassMenu(Program& program) {
  drawMenu(program.console, program.state, "Create/Edit Class Information/Student Data",
           "Would you like to ..",
           {{"1", "Create a New Class"},
            {"2", "Edit an Existing Class"},
            {"9", "Return to Main menu"}});
  Key key = waitForChoice(program.console, [](const Key& k) {
    if (k == keys::ESCAPE || k == keys::ENTER) return true;
    int value = keyValue(k);
    return value == 1 || value == 2 || value == 9;
  });
  if (isKey(key, '1')) return ScreenId::ClassCreate;
  if (isKey(key, '2')) return ScreenId::ClassList;
  return ScreenId::MainMenu;
}

}  // namespace mrv
