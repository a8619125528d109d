// How the terminal back end shows the screen buffer with few bytes: which
// blanks it may leave to the terminal's own background, and when a whole
// new screen is cheaper drawn on a cleared terminal.
#pragma once

#include <array>

#include "shell/console/screen_buffer.h"

namespace mrv {

// A blank of the terminal's own, as a cleared terminal shows it: no colour
// and no attribute to send. Black on black looks just the same.
inline constexpr Cell TERMINAL_BLANK{' ', 0, 0};

// The screen as it is to be painted. A blank on black shows nothing of its
// foreground or blinking; those at either end of a row, or in a run long
// enough that skipping it beats writing it, become TERMINAL_BLANK, so the
// terminal can clear them and leave them out. Short runs between words keep
// their colour, so that a line of one colour goes out in one piece.
ScreenBuffer paintedLook(const ScreenBuffer& screen);

using PaintedRow = std::array<Cell, SCREEN_COLUMNS>;
// The painted look of one row (columns from 0): a row's look depends on
// that row alone.
PaintedRow paintedRowLook(const ScreenBuffer& screen, int row);

// Whether clearing the terminal and drawing `next` sends fewer bytes than
// changing `shown` into `next` cell by cell; both are painted looks.
bool clearingIsCheaper(const ScreenBuffer& shown, const ScreenBuffer& next);

}  // namespace mrv
