/*
 * Checks the notice, the decision and the request against fixed texts, with no terminal involved.
 * The expected values spell out 25 rows and 80 columns, so a new screen size has to be carried
 * into them.
 */
#include "shell/console/window_size_notice.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(WindowSizeNotice, NamesWhatIsMissing) {
  struct Case {
    int rows, columns;
    const char* text;
  } cases[] = {
      {24, 80, "Please make this window 1 row taller."},     // the usual desktop terminal
      {20, 80, "Please make this window 5 rows taller."},    // plural
      {25, 79, "Please make this window 1 column wider."},   // columns alone
      {25, 77, "Please make this window 3 columns wider."},  //
      {24, 77, "Please make this window 1 row taller and 3 columns wider."},  // both
      {20, 70, "Please make this window 5 rows taller and 10 columns wider."},
  };
  // Each expected count is the size less the window: 25 - 24 gives 1 row, 80 - 77 gives 3 columns.
  for (const Case& c : cases)
    EXPECT_EQ(windowSizeRequestText(c.rows, c.columns), c.text) << c.rows << "x" << c.columns;
}

TEST(WindowSizeNotice, AsksTheTerminalOnlyWhereAWindowCanGrow) {
  struct Case {
    const char *term, *tmux, *sty;
    bool asked;
  } cases[] = {
      {"xterm-256color", nullptr, nullptr, true},
      {"xterm", "", "", true},                      // empty settings are no multiplexer
      {"xterm-256color", "/tmp/tmux-0/default,1,0", nullptr, false},  // inside tmux
      {"xterm", nullptr, "1234.pts-0.host", false},                   // inside screen
      {"screen-256color", nullptr, nullptr, false},
      {"tmux-256color", nullptr, nullptr, false},
      {"linux", nullptr, nullptr, false},  // the system console has no window
      {nullptr, nullptr, nullptr, true},
  };
  // A null term is printed as "-", since a null character pointer must not be streamed.
  for (const Case& c : cases)
    EXPECT_EQ(windowResizeMayBeAsked(c.term, c.tmux, c.sty), c.asked) << (c.term ? c.term : "-");
}

TEST(WindowSizeNotice, RequestIsTheTextAreaInCharacters) {
  // Rows come before columns. The hex escape ends at the bracket, which is no hex digit.
  EXPECT_EQ(windowResizeRequest(), "\x1b[8;25;80t");
}

}  // namespace
}  // namespace mrv
