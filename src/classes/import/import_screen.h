// The class menu's "Import a Class List": the class lists found on the
// program's shelf (the usual folders), by number; the chosen one is
// imported as `merivane import` does it.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ClassImportScreen(Program& program);

}  // namespace mrv
