// What runs before the title screen: an erasing of all classes and reports
// that was cut short is finished, and the title screen says so on row 25.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

inline const std::string ERASING_FINISHED_NOTICE =
    " Erasing all classes and reports was cut short last time; it is now finished.";

ScreenId FinishInterruptedErasingScreen(Program& program);

}  // namespace mrv
