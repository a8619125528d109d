// Pieces shared by the screens that add, edit and delete students: their
// heading and the choice of one student by number.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// Rows 4 to 6: the class, the student count (`countLabel`) and what the
// screen does. Leaves colour 7 set.
void drawStudentHeading(Program& program, const std::string& countLabel,
                        const std::string& action);

// One answer to "Select a student # from 1 -": the student's number, or
// one of these.
constexpr int STUDENT_CHOICE_BACK = 0;       // ESC, Enter or 0
constexpr int STUDENT_CHOICE_REFUSED = -1;   // out of range or already deleted
// A deleted student is refused with `deletedMessage` at (deletedRow, 10).
int chooseStudent(Program& program, int deletedRow, const std::string& deletedMessage);

// Row 13: "Current Student name is:" and the name in colour 15 over 25
// blanks. Leaves colour 7 set.
void showCurrentStudent(Console& console, const std::string& name);

}  // namespace mrv
