// The hub: reloads the settings each time it is entered and sends each
// choice to the entry screen of a subsystem.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId MainMenuScreen(Program& program);

}  // namespace mrv
