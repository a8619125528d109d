// The entry screen: walks through the students of the open set, from
// the report work's startStudent, asking for each a status, the comments,
// the grades and an additional comment. While a quick report is made it
// composes the one report of student 0 for printing instead, and saves
// nothing.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ReportEntryScreen(Program& program);

// The same screen for one student of a complete set (the report work's
// currentStudent), every field starting with what the set holds; saves the
// set whole, as it was but for the student, and goes back to the list of
// students.
ScreenId ReportCorrectionScreen(Program& program);

}  // namespace mrv
