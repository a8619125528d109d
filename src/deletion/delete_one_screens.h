// Deleting one report set (from the report entry menu) or one class (from
// the class menu): the list of sets or classes, a Y/N question, a copy of
// every data file in archive/, then the set or class is freed and row 25
// names the copy.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

ScreenId DeleteReportSetScreen(Program& program);
ScreenId DeleteClassScreen(Program& program);

// Row 25 once it is done: the copy, and that restoring it undoes this.
std::string deletionUndoNotice(const std::string& archiveName);

}  // namespace mrv
