// Apart from the rest: the terminal description's header defines macros
// with everyday names (lines, columns).
#include "cursor_keys.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace mrv::bench {

CursorKeys cursorKeysOf(const std::string& term) {
  int error = 0;
  if (setupterm(term.c_str(), -1, &error) != OK) return {"\x1b[B", "\x1b[A"};
  auto capability = [](const char* name) {
    char* text = tigetstr(const_cast<char*>(name));
    return text && text != reinterpret_cast<char*>(-1) ? std::string(text) : std::string();
  };
  CursorKeys keys{capability("kcud1"), capability("kcuu1")};
  del_curterm(cur_term);
  return keys;
}

}  // namespace mrv::bench
