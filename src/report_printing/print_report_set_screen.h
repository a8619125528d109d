// The second print screen: which report set of the class to print. Only
// complete sets can be printed.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId PrintReportSetScreen(Program& program);

}  // namespace mrv
