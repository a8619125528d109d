/*
 * Draws the heading and the current name for the student screens and turns a typed number into a
 * student. chooseStudent makes one attempt only: its callers loop on a refusal and leave on the
 * value for going back.
 */
#include "classes/student_parts.h"

#include "records/class_files.h"
#include "shell/screen_kit.h"

namespace mrv {

void drawStudentHeading(Program& program, const std::string& countLabel,
                        const std::string& action) {
  Console& console = program.console;
  const ClassRecord& record = program.state.classRecord;
  writeAt(console, 4, 10, colours::TITLE, "Editing Class : ");
  console.setColour(colours::VALUE);
  console.write(record.className);
  writeAt(console, 5, 10, colours::TITLE, countLabel);
  console.setColour(colours::VALUE);
  console.write(screenNumber(record.studentCount));
  writeAt(console, 6, 10, colours::TITLE, action);
  console.setColour(colours::NORMAL);
}

int chooseStudent(Program& program, int deletedRow, const std::string& deletedMessage) {
  Console& console = program.console;
  const ClassRecord& record = program.state.classRecord;
  writeAt(console, 8, 10, "Select a student # from 1 -" + screenNumber(record.studentCount));
  writeAt(console, 8, 45, "[  ]");
  const FieldResult typed = editDigitField(console, 8, 46, 2);
  console.hideCursor();
  float value = typed.value();
  // Tested first, so 0 never reaches the lookup below; students are numbered from 1.
  if (value == 0) return STUDENT_CHOICE_BACK;
  // The field takes two digits, so with 12 students 13 to 99 can be typed and must be stopped
  // before they index the names.
  if (value > record.studentCount) {
    console.beep();
    return STUDENT_CHOICE_REFUSED;
  }
  int student = static_cast<int>(value);
  if (record.studentName[student] == DELETED_STUDENT) {
    console.beep();
    writeAt(console, deletedRow, 10, deletedMessage);
    return STUDENT_CHOICE_REFUSED;
  }
  return student;
}

void showCurrentStudent(Console& console, const std::string& name) {
  writeAt(console, 13, 10, colours::NORMAL, "Current Student name is:");
  // Blanks go first, or a shorter name would leave the end of a longer one standing.
  writeAt(console, 13, 34, colours::VALUE, std::string(25, ' '));
  writeAt(console, 13, 34, name);
  console.setColour(colours::NORMAL);
}

}  // namespace mrv
