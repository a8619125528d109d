// The first print screen: which class to print from.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId PrintClassScreen(Program& program);

}  // namespace mrv
