// The three lines of general text printed on every report, shown in full
// and changed one at a time.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId TextLinesScreen(Program& program);

}  // namespace mrv
