// Printing the reports of the whole class, one page per student who has
// not been marked "R".
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId PrintWholeClassScreen(Program& program);

}  // namespace mrv
