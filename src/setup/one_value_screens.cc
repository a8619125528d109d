/*
 * Runs four set-up screens through one function, each described by a constant that says which
 * settings string to edit, its labels and its greatest length. The function shows the current
 * value, reads a new one in a bracketed field and goes back to the set-up menu. The change is made
 * in the program's settings in memory; nothing here writes it to disk.
 */
#include "setup/one_value_screens.h"

#include "shell/screen_kit.h"

namespace mrv {

namespace {

struct OneValue {
  std::string SettingsRecord::*value;
  const char* currentLabel;
  const char* changeLabel;  // ends in the field's opening bracket
  // Sets both the blanks drawn and the typing limit, so the closing bracket stays in place. The
  // number in changeLabel is plain text and has to be changed along with it.
  int maxLength;
};

const OneValue TEACHER = {&SettingsRecord::teacherName, "Current Teacher is: ",
                          "Change to (25 char's):[", 25};
const OneValue SCHOOL = {&SettingsRecord::schoolName, "Current School Name is: ",
                         "Change to (30 char's) :[", 30};
const OneValue ACADEMIC_YEAR = {&SettingsRecord::academicYear, "Current Academic Year is: ",
                                "Change to (10 char's)   :[", 10};
const OneValue TELEPHONE = {&SettingsRecord::telephone, "Current Tel. Number is: ",
                            "Change to (14 char's) :[", 14};

// Enter on the empty field and Escape both keep the old value, so a value
// once given can be changed but never emptied here.
ScreenId editOneValue(Program& program, const OneValue& screen) {
  Console& console = program.console;
  // A reference, so the assignment at the end changes the settings themselves.
  std::string& value = program.state.settings.*screen.value;
  console.clearScreen();
  writeAt(console, 10, 10, colours::NORMAL, screen.currentLabel);
  console.setColour(colours::VALUE);
  console.write(value);
  const std::string changeLabel = screen.changeLabel;
  writeAt(console, 12, 10, colours::NORMAL,
          changeLabel + std::string(static_cast<size_t>(screen.maxLength), ' ') + "]");
  // The field begins right after the label's bracket: the teacher's label has 23 characters from
  // column 10, so typing starts in column 33.
  const FieldResult typed =
      editTextField(console, 12, 10 + static_cast<int>(changeLabel.size()), screen.maxLength);
  console.hideCursor();
  if (typed.isTyped()) value = typed.text;
  return ScreenId::SetupMenu;
}

}  // namespace

ScreenId TeacherNameScreen(Program& program) { return editOneValue(program, TEACHER); }
ScreenId SchoolNameScreen(Program& program) { return editOneValue(program, SCHOOL); }
ScreenId AcademicYearScreen(Program& program) { return editOneValue(program, ACADEMIC_YEAR); }
ScreenId TelephoneScreen(Program& program) { return editOneValue(program, TELEPHONE); }

}  // namespace mrv
