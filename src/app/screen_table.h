// Every screen of the program by its id.
#pragma once

#include <span>

#include "shell/program.h"

namespace mrv {

std::span<const ScreenEntry> screenTable();

}  // namespace mrv
