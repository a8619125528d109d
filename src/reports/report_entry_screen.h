// The entry screen: walks through the students of the open set, from
// the report work's startStudent, asking for each a status, the comments,
// the grades and an additional comment. While a quick report is made it
// composes the one report of student 0 for printing instead, and saves
// nothing.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ReportEntryScreen(Program& program);

}  // namespace mrv
