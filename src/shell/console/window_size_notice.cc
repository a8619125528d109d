/*
 * Words the notice for a window that is too small, decides whether the terminal may be asked to
 * grow and builds that request. The functions share no state, only the screen's size.
 */
#include "shell/console/window_size_notice.h"

#include <string_view>

#include "shell/console/screen_buffer.h"

namespace mrv {

namespace {

std::string countOf(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string windowSizeRequestText(int rowCount, int columnCount) {
  std::string missing;
  if (rowCount < SCREEN_ROWS) missing = countOf(SCREEN_ROWS - rowCount, "row taller", "rows taller");
  if (columnCount < SCREEN_COLUMNS) {
    if (!missing.empty()) missing += " and ";
    missing += countOf(SCREEN_COLUMNS - columnCount, "column wider", "columns wider");
  }
  // Neither side falls short here, yet the sentence still needs a word.
  if (missing.empty()) missing = "larger";
  return "Please make this window " + missing + ".";
}

bool windowResizeMayBeAsked(const char* term, const char* tmux, const char* screenSession) {
  // A string_view must not be made from a null pointer; the empty name used instead passes the
  // last test.
  const std::string_view type = term ? term : "";
  if ((tmux && *tmux) || (screenSession && *screenSession)) return false;
  return !(type == "linux" || type.starts_with("screen") || type.starts_with("tmux"));
}

std::string windowResizeRequest() {
  return "\x1b[8;" + std::to_string(SCREEN_ROWS) + ";" + std::to_string(SCREEN_COLUMNS) + "t";
}

}  // namespace mrv
