// The 28 progress comments in two columns; the teacher picks one by number
// and types its new text below the list.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ProgressCommentsScreen(Program& program);

}  // namespace mrv
