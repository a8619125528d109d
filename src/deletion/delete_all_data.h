// Erasing every class and report set at once: after a warning, each class
// file and report file gets the free marker again. The settings stay.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId DeleteAllDataScreen(Program& program);

}  // namespace mrv
