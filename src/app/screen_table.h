// Every screen of the program by its id.
#pragma once

#include "shell/program.h"

namespace mrv {

const ScreenTable& screenTable();

}  // namespace mrv
