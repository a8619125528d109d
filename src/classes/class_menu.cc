/*
 * Draws the class menu and returns the screen that the chosen item names. One constant table feeds
 * both the drawing and the choosing, so an item's text and its target are changed together there.
 * No class is read or changed here.
 */
#include "classes/class_screens.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

const Menu CLASS_MENU{"Create/Edit Class Information/Student Data",
                      "Would you like to ..",
                      {{"1", "Create a New Class", ScreenId::ClassCreate},
                       {"2", "Edit an Existing Class", ScreenId::ClassList},
                       {"3", "Import a Class List", ScreenId::ClassImport},
                       {"4", "Delete a Class", ScreenId::DeleteClass},
                       {"9", "Return to Main menu", ScreenId::MainMenu}},
                      ScreenId::MainMenu};

}  // namespace

ScreenId ClassMenuScreen(Program& program) {
  drawMenu(program.console, program.state, CLASS_MENU);
  return chooseMenuItem(program.console, CLASS_MENU);
}

}  // namespace mrv
