// The first screen of report entry: the five classes, one of which is
// chosen for a new or a continued report set.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId CreateProgressReportsScreen(Program& program);

}  // namespace mrv
