// The report slots of the chosen class with their dates; an incomplete set
// is picked to go on with.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ContinueReportsScreen(Program& program);

}  // namespace mrv
