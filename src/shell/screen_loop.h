// Runs screens one after another: each returns the next one's id.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// Runs from `first` until a screen returns ScreenId::End; then clears the
// screen. An id without a screen in the table is a fault of the program and
// throws std::logic_error. ProgramStop passes through to the caller.
void runScreens(Program& program, const ScreenTable& table, ScreenId first);

// The row-25 notice for a damaged data file (exact text shown to the user).
std::string damagedFileMessage(const std::string& fileName);

}  // namespace mrv
