// The menu of one class: start a new report set or continue an incomplete
// one.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId CreateReportsMenuScreen(Program& program);

}  // namespace mrv
