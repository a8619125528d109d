#include "classes/class_assignments.h"
#include "records/class_files.h"
#include "classes/class_screens.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"
#include "storage/file_names.h"

namespace mrv {

ScreenId ClassList(Program& program) {
  Console& console = program.console;
  drawClassAssignments(program, "Edit Existing Class Information/Student Data");
  clearClassRecord(program.state.classRecord);
  for (;;) {
    Key key = readSlotKey(console, "Select a class to edit ( 1-5, )               ", 60);
    if (isWayBack(key)) return ScreenId::ClassMenu;
    int slot = keyValue(key);
    if (slot < 1 || slot > MAX_CLASSES) {
      console.beep();
      continue;
    }
    clearClassRecord(program.state.classRecord);
    if (!loadClassFile(program.files, key, program.state.classRecord)) {
      refuseSlot(console, "Class is unassigned");
      continue;
    }
    program.state.classWork.classDigit = key;
    program.state.classWork.classFileName = classFileName(key);
    program.state.classWork.deletedCount = 0;
    return ScreenId::ClassEditMenu;
  }
}

}  // namespace mrv
