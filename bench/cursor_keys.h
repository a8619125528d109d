// The sequences a terminal's keyboard sends for the cursor keys, as its
// description names them: what a program that reads the description
// (dialog) expects. On xterm-256color the down arrow is ESC O B, not the
// ESC [ B of a terminal in its normal cursor mode.
#pragma once

#include <string>

namespace mrv::bench {

struct CursorKeys {
  std::string down, up;
};

CursorKeys cursorKeysOf(const std::string& term);

}  // namespace mrv::bench
