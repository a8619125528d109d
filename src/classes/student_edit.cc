/*
 * Renames students of the class in memory, one after another. Each round chooses a number, shows
 * the present name and takes the new one, until the user goes back at either field.
 */
#include "classes/class_screens.h"
#include "classes/name_field.h"
#include "classes/student_parts.h"
#include "records/class_files.h"
#include "shell/screen_kit.h"

namespace mrv {

ScreenId StudentEditScreen(Program& program) {
  Console& console = program.console;
  ClassRecord& record = program.state.classRecord;
  console.clearScreen();
  drawStudentHeading(program, "# of students :", "Edit a student");
  for (;;) {
    int student = chooseStudent(program, 15, "Student already deleted                 ");
    if (student == STUDENT_CHOICE_BACK) return ScreenId::ClassEditMenu;
    if (student == STUDENT_CHOICE_REFUSED) continue;
    showCurrentStudent(console, record.studentName[student]);
    // Drawn over row 15, where chooseStudent puts its message about a deleted student, so this
    // also wipes that message.
    writeAt(console, 15, 10, "Change to (25 char's) :[" + std::string(25, ' ') + "]");
    const FieldResult typed = editNameField(console, 15, 34, 25, DELETED_STUDENT);
    if (!typed.isTyped()) {
      console.clearScreen();
      return ScreenId::ClassEditMenu;
    }
    record.studentName[student] = typed.text;
    writeAt(console, 13, 34, std::string(25, ' '));
    writeAt(console, 15, 34, std::string(25, ' '));
  }
}

}  // namespace mrv
