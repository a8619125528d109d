#include "classes/class_screens.h"
#include "classes/name_field.h"
#include "classes/student_parts.h"
#include "records/class_files.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

ScreenId refuseFullClass(Console& console) {
  console.moveCursor(20, 10);
  console.beep();
  console.write("Class size limit reached. Hit any key to return.");
  console.readKey();
  return ScreenId::ClassEditMenu;
}

}  // namespace

// Students are added one after another until an empty entry or a full class;
// the count in the heading stays as it was when the screen opened.
ScreenId StudentAddScreen(Program& program) {
  Console& console = program.console;
  ClassRecord& record = program.state.classRecord;
  console.clearScreen();
  drawStudentHeading(program, "# of Students :", "Add a student");
  while (record.studentCount < MAX_STUDENTS) {
    int student = record.studentCount + 1;
    writeAt(console, 12, 10, "Adding student # :" + screenNumber(static_cast<float>(student)));
    writeAt(console, 15, 10, "Student (25 char's)");
    writeAt(console, 15, 30, "[" + std::string(25, ' ') + "]");
    const FieldResult typed = editNameField(console, 15, 31, 25, DELETED_STUDENT);
    if (!typed.isTyped()) return ScreenId::ClassEditMenu;
    record.studentName[student] = typed.text;
    record.studentCount = student;
  }
  return refuseFullClass(console);
}

}  // namespace mrv
