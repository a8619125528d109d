/*
 * Marks students of the class in memory as deleted, one after another, until the user goes back or
 * none is left. Each round chooses a number, shows the name and asks for a Y or N.
 */
#include "classes/class_screens.h"
#include "classes/class_work.h"
#include "classes/student_parts.h"
#include "records/class_files.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

const YesNoQuestion DELETE_STUDENT{.text = "Delete this student ( Y/N ) ?         ",
                                   .row = 14,
                                   .textColumn = 10,
                                   .answerColumn = 41,
                                   .echoAnswer = true,
                                   .escape = YesNoEscape::GoesBack};

}  // namespace

// A deleted student keeps its place and number, marked, until the class is
// saved; so the count of students left is the count less the deletions.
ScreenId StudentDeleteScreen(Program& program) {
  Console& console = program.console;
  ClassRecord& record = program.state.classRecord;
  // A reference into the shared class work, so the count goes on when the screen is opened again.
  int& deletedCount = classWork(program).deletedCount;
  console.clearScreen();
  drawStudentHeading(program, "# of Students :", "Delete a Student ");
  while (record.studentCount - deletedCount > 0) {
    // Clears the name and the answer of the round before.
    writeAt(console, 13, 34, std::string(25, ' '));
    writeAt(console, 14, 41, " ");
    int student = chooseStudent(program, 14, "Student already deleted          ");
    if (student == STUDENT_CHOICE_BACK) return ScreenId::ClassEditMenu;
    if (student == STUDENT_CHOICE_REFUSED) continue;
    showCurrentStudent(console, record.studentName[student]);
    const YesNoAnswer answer = askYesNo(console, DELETE_STUDENT);
    if (answer == YesNoAnswer::Back) return ScreenId::ClassEditMenu;
    if (answer == YesNoAnswer::Yes) {
      // The mark and the count must change together: with 3 students and 2 marked, 3 - 2 = 1 keeps
      // the loop going.
      record.studentName[student] = DELETED_STUDENT;
      ++deletedCount;
    }
  }
  // Also reached at once if the class has no students left on opening.
  console.moveCursor(20, 10);
  console.beep();
  console.write("There are no students. Hit any key to return.");
  console.readKey();
  return ScreenId::ClassEditMenu;
}

}  // namespace mrv
