// The set-up screen that chooses where pages go: PDF files in a folder, a
// print queue, or the text file in the data folder. The choice counts at
// once and is kept for later starts.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId PrinterScreen(Program& program);

}  // namespace mrv
