/*
 * Checks that control bytes come out in a visible form, both from a direct call on a string and
 * through a stream buffer that holds text back until its line ends. The second test depends on
 * scope: the buffer must be destroyed before the last expectation.
 */
#include "storage/shown_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace mrv {
namespace {

TEST(ShownText, NoControlByteIsShownRaw) {
  struct Case {
    std::string text, shown, why;
  };
  const Case cases[] = {
      {"\x1B]0;X\x07", "^[]0;X^G", "a title sequence cannot retitle the window"},
      {std::string("a\0b", 3), "a^@b", "NUL is a control byte too"},
      {"del\x7F", "del^?", "DEL in caret form"},
      {"line\nend\r", "line^Jend^M", "line ends are quoted text, not line ends"},
      {"\xC2\x9B" "2J", "\\x9b2J", "C1 in UTF-8 as its number"},
      {"\x9B" "2J", "\\x9b2J", "a lone C1 byte, which an 8-bit terminal takes as CSI"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "letters of any length stay"},
      {"\xC3", "\\xc3", "a character cut short"},
      {"\xC0\x9B", "\\xc0\\x9b", "an overlong form of a C1 byte"},
  };
  for (const Case& c : cases) EXPECT_EQ(shownText(c.text), c.shown) << c.why;
  // With true as second argument a newline stays a line end, while the escape byte is still
  // replaced.
  EXPECT_EQ(shownText("two\nlines\x1B\n", true), "two\nlines^[\n");
}

// Standard error gets whole lines, so that a character written in two
// pieces is still one, and a flush between them cuts nothing.
TEST(ShownText, TheBufferPassesOnWholeLinesShown) {
  std::ostringstream target;
  {
    ShownTextBuffer shown(target.rdbuf());
    std::ostream out(&shown);
    out << "merivane: \xC2" << std::flush;
    // Only the first byte of a two-byte character has been written, so even a flush passes nothing
    // on.
    EXPECT_EQ(target.str(), "");
    out << "\x9B" "x and \x1B[2J\n" << "rest";
    // C2 and 9B came in separate writes yet show as one \x9b; "rest" has no newline and is held
    // back.
    EXPECT_EQ(target.str(), "merivane: \\x9bx and ^[[2J\n");
  }
  // Leaving the block destroys the buffer, which sends the unfinished line.
  EXPECT_EQ(target.str(), "merivane: \\x9bx and ^[[2J\nrest");
}

}  // namespace
}  // namespace mrv
