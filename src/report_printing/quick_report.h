// A quick report: one page for a student who is not on the class list. The
// name is typed here, the report itself on the entry screen (student 0),
// and nothing of it is stored.
#pragma once

#include "shell/program.h"

namespace mrv {

// Asks for the name and hands student 0 to the entry screen.
ScreenId StartQuickReportScreen(Program& program);
// After the entry is confirmed: the printer-ready prompt and the page.
ScreenId PrintQuickReportScreen(Program& program);

}  // namespace mrv
