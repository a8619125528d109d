// The whole run: an erasing cut short is finished, then the title screen
// and date, the main menu and everything after it, until the user ends the
// program or a stop ends it.
#pragma once

#include <string>

#include "shell/program.h"
#include "shell/program_stop.h"

namespace mrv {

// Returns the exit status: 0 when the user ended the program; the stop's
// status otherwise (the stop itself is in *stop).
int runProgram(Program& program, const ScreenTable& table, ProgramStop* stop);

}  // namespace mrv
