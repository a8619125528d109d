/*
 * Checks the two decisions behind painting with few bytes: which blanks paintedLook() leaves to
 * the terminal, and when clearingIsCheaper() prefers a cleared terminal. Screens are drawn with
 * writeRow(), and marks() shows where a painted row holds TERMINAL_BLANK. The cost tests pass both
 * screens through paintedLook() first, as the comparison expects.
 */
#include "shell/console/terminal_paint.h"

#include <gtest/gtest.h>

#include <string>

namespace mrv {
namespace {

void writeRow(ScreenBuffer& screen, int row, const std::string& text, int colour = 15,
              int background = 0) {
  for (size_t i = 0; i < text.size(); ++i)
    screen.set(row, static_cast<int>(i) + 1,
               {static_cast<unsigned char>(text[i]), static_cast<unsigned char>(colour),
                static_cast<unsigned char>(background)});
}

// "T" where the painted row has a terminal's own blank, "." elsewhere.
std::string marks(const ScreenBuffer& look, int row, size_t length) {
  std::string text;
  for (size_t c = 1; c <= length; ++c)
    text += look.at(row, static_cast<int>(c)) == TERMINAL_BLANK ? 'T' : '.';
  return text;
}

TEST(PaintedLook, LeavesToTheTerminalOnlyBlanksThatAreCheaperSkipped) {
  struct Case {
    std::string text;
    std::string expected;
    const char* reason;
  };
  // The limit is a run of eight: in the fourth case the blanks fill columns 2 to 8, which is
  // seven, and in the last one columns 2 to 9. Runs that touch either end of the row go whatever
  // their length.
  const Case cases[] = {
      {"  ab", "TT..", "blanks that open a row"},
      {"ab  ", "..TT", "blanks that end a row, up to column 80"},
      {"a b", "...", "a blank between words: the line goes out in one colour"},
      {"a       b", ".........", "seven blanks cost less than a cursor move"},
      {"a        b", ".TTTTTTTT.", "eight blanks are skipped"},
  };
  for (const Case& c : cases) {
    ScreenBuffer screen;
    writeRow(screen, 3, c.text);
    ScreenBuffer look = paintedLook(screen);
    EXPECT_EQ(marks(look, 3, c.text.size()), c.expected) << c.reason;
    // Each text stops well before column 80, so that column is in the blank run that ends the row.
    EXPECT_EQ(look.at(3, 80), TERMINAL_BLANK) << c.reason;
    for (size_t i = 0; i < c.text.size(); ++i) {
      const int column = static_cast<int>(i) + 1;
      if (c.expected[i] == '.') {
        EXPECT_EQ(look.at(3, column), screen.at(3, column)) << c.reason;
      }
    }
  }
}

TEST(PaintedLook, ReverseBlanksKeepTheirColoursAndBlinkingBlanksDoNot) {
  ScreenBuffer screen;
  // On background 7 a space is a visible block, so it must stay. In the next row the background is
  // 0, and neither colour 7 nor the blink bit shows on a space.
  writeRow(screen, 1, "   ", 0, 7);
  writeRow(screen, 2, "   ", 7 + BLINK);
  ScreenBuffer look = paintedLook(screen);
  EXPECT_EQ(marks(look, 1, 3), "...");
  EXPECT_EQ(marks(look, 2, 3), "TTT");
}

TEST(ClearingIsCheaper, OnlyWhenMostOfWhatTheTerminalShowsMustGo) {
  ScreenBuffer empty;
  ScreenBuffer menu;
  writeRow(menu, 7, std::string(19, ' ') + "Main Menu", 11);
  writeRow(menu, 11, std::string(22, ' ') + "1. Run Initial Set Up Procedure");
  ScreenBuffer full;
  for (int row = 1; row <= SCREEN_ROWS; ++row) writeRow(full, row, std::string(80, '='), 3);
  ScreenBuffer nearlyMenu = menu;
  writeRow(nearlyMenu, 22, std::string(24, ' ') + "Choice");

  // Clearing costs 7 plus 15 for row 7 and 37 for row 11, 59 in all. Changing costs 318: 43 and 68
  // for those two rows, and 9 to erase each of the other 23.
  EXPECT_TRUE(clearingIsCheaper(paintedLook(full), paintedLook(menu)));
  EXPECT_FALSE(clearingIsCheaper(paintedLook(menu), paintedLook(menu)))
      << "the same screen drawn again changes nothing";
  // Erasing row 22 costs 9, a cursor move of 6 and an erase of 3, against 59 for a fresh start.
  EXPECT_FALSE(clearingIsCheaper(paintedLook(nearlyMenu), paintedLook(menu)))
      << "one line to erase";
  // Both ways draw the same text for 52, so the 7 for clearing decides it.
  EXPECT_FALSE(clearingIsCheaper(paintedLook(empty), paintedLook(menu)))
      << "a blank terminal has nothing to clear";
}

}  // namespace
}  // namespace mrv
