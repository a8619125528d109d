// The set-up menu: the way into each settings screen, and the one place the
// settings file is written. Every way out of it saves.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId SetupMenuScreen(Program& program);

}  // namespace mrv
