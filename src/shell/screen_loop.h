// Runs screens one after another: each returns the next one's id.
#pragma once

#include <span>

#include "shell/program.h"

namespace mrv {

// Runs from `first` until a screen returns ScreenId::End; then clears the
// screen. A screen whose id has no entry in the table leads back to the
// main menu. ProgramStop passes through to the caller.
void runScreens(Program& program, std::span<const ScreenEntry> table, ScreenId first);

// The row-25 notice for a damaged data file (exact text shown to the user).
std::string damagedFileMessage(const std::string& fileName);

}  // namespace mrv
