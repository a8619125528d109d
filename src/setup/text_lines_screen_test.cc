/*
 * Runs the text lines screen with scripted keys and checks the drawn rows, colours and cursor, and
 * the record after editing. The three sample lines include one of the full 78 characters, so that
 * both the display and the blanking are tried at full width. No file is involved: the rig sets the
 * lines directly in the program state.
 */
#include "setup/text_lines_screen.h"

#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

std::string blanks(size_t n) { return std::string(n, ' '); }

struct TextLinesRig : TestRig {
  TextLinesRig() {
    // Element 0 is a filler, because the screen counts its lines from 1.
    program.state.settings.textLines = {"", "First line", std::string(78, 'm'), "Third"};
  }
};

TEST(TextLinesScreen, Layout) {
  TextLinesRig rig;
  rig.run(ScreenId::TextLines);
  EXPECT_EQ(rig.text(2, 30, 18), "Current Text Lines");
  EXPECT_EQ(rig.colourAt(2, 30), 15);
  for (int line = 1; line <= 3; ++line) {
    EXPECT_EQ(rig.text(3 * line + 2, 35, 6), "Line " + std::to_string(line));
    EXPECT_EQ(rig.colourAt(3 * line + 2, 35), 7);
    EXPECT_EQ(rig.colourAt(3 * line + 3, 1), 11);
  }
  EXPECT_EQ(rig.row(6), "First line" + blanks(70));
  EXPECT_EQ(rig.row(9), std::string(78, 'm') + "  ");
  // The prompt is 45 characters long; four blanks then bring the bracket to column 50 and the
  // digit field to column 51.
  EXPECT_EQ(rig.row(15), "To change a line, enter a number from 1 to 3.    [ ]" + blanks(28));
  EXPECT_EQ(rig.text(16, 1, 27), "To quit hit the return key ");
  EXPECT_EQ(rig.row(19), "[" + blanks(78) + "]");
  EXPECT_EQ(rig.row(20), "[" + blanks(78) + "]");
  const ScreenBuffer& shown = rig.terminal.lastShown();
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 15);
  EXPECT_EQ(shown.cursorColumn, 51);
}

TEST(TextLinesScreen, ZeroEnterAndEscapeLeave) {
  for (std::string typed : {"0\r", "\r", "\x1b", "2\r\x1b\x1b"}) {
    TextLinesRig rig;
    rig.type(typed);
    rig.run(ScreenId::TextLines);
    EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
  }
}

TEST(TextLinesScreen, DigitsAbove3BeepAndAreBlanked) {
  TextLinesRig rig;
  // A one-digit field can hold up to 9, so 4 and 9 are the two ends of the refused range.
  rig.type("4\r9\r");
  rig.run(ScreenId::TextLines);
  EXPECT_EQ(rig.beeps(), 2);
  EXPECT_EQ(rig.text(15, 50, 3), "[ ]");
  EXPECT_EQ(rig.screen().cursorColumn, 51);
}

TEST(TextLinesScreen, ShowsTheChosenLineAboveTheField) {
  TextLinesRig rig;
  rig.type("1\rAb");
  rig.run(ScreenId::TextLines);
  // The ten letters of the old text and 68 blanks fill the 78 columns between the brackets.
  EXPECT_EQ(rig.row(19), "[First line" + blanks(68) + "]");
  EXPECT_EQ(rig.colourAt(19, 2), 15);
  EXPECT_EQ(rig.row(20), "[Ab" + blanks(76) + "]");
  EXPECT_EQ(rig.colourAt(20, 2), 14);
  EXPECT_EQ(rig.screen().cursorRow, 20);
  // "Ab" takes columns 2 and 3, so the cursor waits in column 4.
  EXPECT_EQ(rig.screen().cursorColumn, 4);
}

TEST(TextLinesScreen, AChangedLineIsRedrawnAndTheFieldLinesCleaned) {
  TextLinesRig rig;
  rig.type("3\rNew, third\r");
  rig.type("2\r" + std::string(78, 'z') + "\r");
  // Enter on the empty field must keep "First line", not clear it.
  rig.type("1\r\r");
  rig.run(ScreenId::TextLines);
  EXPECT_EQ(rig.program.state.settings.textLines[3], "New, third");
  EXPECT_EQ(rig.program.state.settings.textLines[2], std::string(78, 'z'));
  EXPECT_EQ(rig.program.state.settings.textLines[1], "First line");
  EXPECT_EQ(rig.row(12), "New, third" + blanks(70));
  EXPECT_EQ(rig.colourAt(12, 1), 11);
  EXPECT_EQ(rig.row(9), std::string(78, 'z') + "  ");
  EXPECT_EQ(rig.row(19), "[" + blanks(78) + "]");
  EXPECT_EQ(rig.row(20), "[" + blanks(78) + "]");
  EXPECT_EQ(rig.text(15, 50, 3), "[ ]");
  EXPECT_EQ(rig.screen().cursorRow, 15);
  EXPECT_EQ(rig.screen().cursorColumn, 51);
}

}  // namespace
}  // namespace mrv
