// The fewest bytes that draw a screen on an ANSI terminal in 16 colours,
// with black as the terminal's own background: one clear, then each run of
// visible cells with a cursor move and a colour change only where needed.
// The yardstick for what the program sends when it draws a whole screen.
#pragma once

#include <cstddef>

#include "shell/console/screen_buffer.h"

namespace mrv::pty {

size_t minimalPaintBytes(const ScreenBuffer& screen);

}  // namespace mrv::pty
