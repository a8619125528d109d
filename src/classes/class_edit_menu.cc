#include "classes/class_files.h"
#include "classes/class_screens.h"
#include "shell/screen_kit.h"

namespace mrv {

// Every way out of this menu saves: changes live in memory until then.
ScreenId ClassEditMenu(Program& program) {
  Console& console = program.console;
  drawMenu(console, program.state, "Editing class : ", "Would you like to ..",
           {{"1", "View Class Information"},
            {"2", "Edit the Class Name"},
            {"3", "Add a Student Name"},
            {"4", "Edit a Student Name"},
            {"5", "Delete a Student Name"},
            {"6", "Edit Grade Categories/Weights"},
            {"9", "Return to previous menu"}});
  writeAt(console, 7, 36, colours::VALUE, program.state.classRecord.className);
  console.setColour(colours::NORMAL);
  Key key = waitForChoice(console, [](const Key& k) {
    if (k == keys::ESCAPE || k == keys::ENTER) return true;
    int value = keyValue(k);
    return (value >= 1 && value <= 6) || value == 9;
  });
  switch (keyValue(key)) {
    case 1: return ScreenId::ClassView;
    case 2: return ScreenId::ClassRename;
    case 3: return ScreenId::StudentAdd;
    case 4: return ScreenId::StudentEdit;
    case 5: return ScreenId::StudentDelete;
    case 6: return ScreenId::GradeCategories;
    default:
      saveClassFile(program.files, program.state.classWork.classFileName,
                    program.state.classRecord);
      return ScreenId::ClassList;
  }
}

}  // namespace mrv
