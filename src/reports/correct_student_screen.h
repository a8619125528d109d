// Correcting a complete set: its students listed as for printing one, and
// the one chosen opened on the entry screen with what the set holds.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId CorrectStudentChoiceScreen(Program& program);

}  // namespace mrv
