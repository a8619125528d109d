// The report menu of a loaded set: single students, the whole class, the
// summary or a quick report.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId PrintMenuScreen(Program& program);

}  // namespace mrv
