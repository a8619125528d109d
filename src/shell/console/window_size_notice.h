// What the small-window notice says, and whether to ask the terminal to
// grow: kept apart from the library so that both can be tested as tables.
#pragma once

#include <string>

namespace mrv {

// "Please make this window 1 row taller and 3 columns wider." for a window
// of `rowCount` by `columnCount`, which is smaller than the screens in one way or
// both.
std::string windowSizeRequestText(int rowCount, int columnCount);

// Whether to send the terminal the request to become 80 x 25. A
// multiplexer would resize its own pane or pass the request to another
// terminal, and the console of the system has no window to change.
bool windowResizeMayBeAsked(const char* term, const char* tmux, const char* screenSession);

// The request itself: the window's text area in rows and columns.
std::string windowResizeRequest();

}  // namespace mrv
