/*
 * Lets the user pick the class to edit: it draws the assignments, then reads slot keys until one
 * names a class that loads or the user goes back. A successful pick leaves the record in the
 * program state and its file name in classWork, and the edit menu needs both to show and save the
 * class.
 */
#include "classes/class_assignments.h"
#include "classes/class_screens.h"
#include "classes/class_work.h"
#include "records/class_files.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"
#include "storage/file_names.h"

namespace mrv {

ScreenId ClassListScreen(Program& program) {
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
    if (!loadClassFile(program.files, ClassSlot::of(slot), program.state.classRecord)) {
      refuseSlot(console, "Class is unassigned");
      continue;
    }
    // Replaces the whole work value, so deletedCount starts at 0 again for the class just chosen.
    classWork(program) = ClassWork{classFileName(slot), 0};
    return ScreenId::ClassEditMenu;
  }
}

}  // namespace mrv
