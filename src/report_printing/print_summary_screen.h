// The report menu's summary key: the printer-ready prompt, the summary,
// then the report menu again.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId PrintSummaryScreen(Program& program);

}  // namespace mrv
