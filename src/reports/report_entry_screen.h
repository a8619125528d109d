// The entry screen: walks through the students of the open set, from
// state.reportWork.startStudent, asking for each a status, the comments,
// the grades and an additional comment. With quickReportMode 1 it composes
// the one report of student 0 for printing instead, and saves nothing.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ReportEntryScreen(Program& program);

}  // namespace mrv
