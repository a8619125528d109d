/*
 * Shows the menu for the class held in program.state.classRecord and returns the id of the screen
 * that was picked. The screens it leads to work on that record in memory, and choosing the class
 * list writes it to the file named in classWork. Both the record and the file name must be filled
 * before this screen runs, which the class list does.
 */
#include "classes/class_screens.h"
#include "classes/class_work.h"
#include "records/class_files.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

const Menu CLASS_EDIT_MENU{"Editing class : ",
                           "Would you like to ..",
                           {{"1", "View Class Information", ScreenId::ClassView},
                            {"2", "Edit the Class Name", ScreenId::ClassRename},
                            {"3", "Add a Student Name", ScreenId::StudentAdd},
                            {"4", "Edit a Student Name", ScreenId::StudentEdit},
                            {"5", "Delete a Student Name", ScreenId::StudentDelete},
                            {"6", "Edit Grade Categories/Weights", ScreenId::GradeCategories},
                            {"9", "Return to previous menu", ScreenId::ClassList}},
                           ScreenId::ClassList};

}  // namespace

ScreenId ClassEditMenuScreen(Program& program) {
  Console& console = program.console;
  drawMenu(console, program.state, CLASS_EDIT_MENU);
  // The menu is a constant and cannot hold the name, so it is written separately at row 7, column
  // 36.
  writeAt(console, 7, 36, colours::VALUE, program.state.classRecord.className);
  console.setColour(colours::NORMAL);
  const ScreenId next = chooseMenuItem(console, CLASS_EDIT_MENU);
  // Every way out of this menu saves: changes live in memory until then.
  if (next == ScreenId::ClassList)
    saveClassFile(program.files, classWork(program).classFileName, program.state.classRecord);
  return next;
}

}  // namespace mrv
