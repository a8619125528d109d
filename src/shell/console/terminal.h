// The back end behind the console: something that shows the screen buffer
// and delivers keys. The real one drives a terminal through curses; tests use
// a scripted one.
#pragma once

#include <optional>
#include <stdexcept>

#include "shell/console/keys.h"
#include "shell/console/screen_buffer.h"

namespace mrv {

// The keyboard went away (the terminal was closed): the run cannot go on.
struct TerminalClosed {};

// The terminal cannot run a full-screen program (an unknown type, or one that
// cannot place the cursor); what() says so in words for the user.
struct TerminalUnusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Terminal {
  virtual ~Terminal() = default;
  // Make the user see `screen` as it is now.
  virtual void show(const ScreenBuffer& screen) = 0;
  // Blocks until a key arrives.
  virtual Key waitKey() = 0;
  // A key if one is waiting, nothing otherwise; never blocks.
  virtual std::optional<Key> pollKey() = 0;
  virtual void beep() = 0;
  // The program has cleared the whole screen since the last show(): a back
  // end may clear the terminal too, when that costs less than changing it.
  virtual void screenCleared() {}
};

}  // namespace mrv
