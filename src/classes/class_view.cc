/*
 * Shows the loaded class without changing it: name, student count and a numbered list in two
 * columns, until a key returns to the edit menu. The screen function places the cursor for each
 * half row, and writeStudent picks colour and template by whether that student is deleted.
 */
#include "classes/class_screens.h"
#include "records/class_files.h"
#include "shell/screen_kit.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

// Two columns of 18 cover the numbers 1 to 36 on screen rows 6 to 23, which leaves row 24 for the
// prompt.
constexpr int ROWS_PER_COLUMN = 18;

const std::string LEFT_STUDENT = "##.   \\                       \\         ";
const std::string LEFT_DELETED = "##.   *DELETED*                         ";
const std::string RIGHT_STUDENT = "##.   \\                       \\";
const std::string RIGHT_DELETED = "##.   *DELETED*                      ";

// One half of a list row, written at the cursor. Positions past the last
// student show their number and blanks.
void writeStudent(Console& console, const ClassRecord& record, int number,
                  const std::string& studentTemplate, const std::string& deletedTemplate) {
  bool present = number <= record.studentCount;
  // The count is tested before the array is read, so a position past the last student shows blanks
  // whatever the record holds there.
  const std::string name = present ? record.studentName[number] : "";
  if (name == DELETED_STUDENT) {
    console.setColour(colours::LIGHT_RED);
    console.write(formatWithTemplate(deletedTemplate, {number}));
  } else {
    console.setColour(colours::VALUE);
    console.write(formatWithTemplate(studentTemplate, {number, name}));
  }
}

}  // namespace

ScreenId ClassViewScreen(Program& program) {
  Console& console = program.console;
  const ClassRecord& record = program.state.classRecord;
  console.clearScreen();
  writeAt(console, 1, 1, colours::TITLE, "Class :");
  console.setColour(colours::VALUE);
  console.write(record.className);
  writeAt(console, 1, 50, colours::TITLE, "# of Students ");
  console.setColour(colours::VALUE);
  console.write(screenNumber(record.studentCount));
  writeAt(console, 5, 1, colours::TITLE, "##    Name");
  writeAt(console, 5, 41, "##    Name");
  for (int r = 1; r <= ROWS_PER_COLUMN; ++r) {
    console.moveCursor(5 + r, 1);
    writeStudent(console, record, r, LEFT_STUDENT, LEFT_DELETED);
    // The right half of row r shows student r + 18: row 1 pairs 1 with 19, and row 18 pairs 18
    // with 36.
    console.moveCursor(5 + r, 41);
    writeStudent(console, record, r + ROWS_PER_COLUMN, RIGHT_STUDENT, RIGHT_DELETED);
  }
  writeAt(console, 24, 20, colours::INPUT, "Hit any key to return to Previous Menu");
  console.readKey();
  console.setColour(colours::NORMAL);
  return ScreenId::ClassEditMenu;
}

}  // namespace mrv
