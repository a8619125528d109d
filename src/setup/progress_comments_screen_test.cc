/*
 * Drives the comments screen with typed keys and checks the list, the number prompt and the
 * editing lines at exact positions. Where the keys stop without leaving the screen, it is examined
 * as it stands, which shows a half-finished edit or the prompt waiting for the next number. Runs
 * that leave are recognised by the menu's title.
 */
#include "setup/progress_comments_screen.h"

#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

std::string blanks(size_t n) { return std::string(n, ' '); }

// Short, distinct texts make a misplaced comment visible, and comment 1 fills all 35 columns.
struct CommentsRig : TestRig {
  CommentsRig() {
    for (int i = 1; i <= 28; ++i) program.state.settings.comments[i] = "c" + std::to_string(i);
    program.state.settings.comments[1] = std::string(35, 'L');
  }
};

TEST(ProgressCommentsScreen, ListsTheCommentsInTwoColumns) {
  CommentsRig rig;
  rig.run(ScreenId::ProgressComments);
  EXPECT_EQ(rig.row(1), blanks(24) + "Progress Report Comments" + blanks(32));
  EXPECT_EQ(rig.colourAt(1, 25), 15);
  // A 35-character comment fills its column exactly.
  EXPECT_EQ(rig.row(2), " 1 " + std::string(35, 'L') + "  15 c15" + blanks(32) + "  ");
  // c14 uses 3 of its 35 columns, hence 32 blanks, followed by the two that separate the columns.
  EXPECT_EQ(rig.row(15), "14 c14" + blanks(32) + "  28 c28" + blanks(32) + "  ");
  EXPECT_EQ(rig.colourAt(2, 1), 11);
  // Column 78 is the last of the right-hand text: 44 + 35 - 1.
  EXPECT_EQ(rig.colourAt(15, 78), 11);
  EXPECT_EQ(rig.row(17), "To change a comment, enter a number from 1 to 28." + blanks(19) + "[  ]" +
                             blanks(8));
  EXPECT_EQ(rig.colourAt(17, 1), 7);
  EXPECT_EQ(rig.text(18, 1, 28), "To quit hit the return key. ");
  const ScreenBuffer& shown = rig.terminal.lastShown();
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 17);
  EXPECT_EQ(shown.cursorColumn, 70);
}

TEST(ProgressCommentsScreen, ZeroOrEnterOrEscapeLeaves) {
  // In the last case Escape discards the 2 already typed instead of opening comment 2.
  for (std::string typed : {"0\r", "00\r", "\r", "2\x1b"}) {
    CommentsRig rig;
    rig.type(typed);
    rig.run(ScreenId::ProgressComments);
    EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure") << typed;
    EXPECT_EQ(rig.beeps(), 0);
  }
}

TEST(ProgressCommentsScreen, NumbersAbove28BeepAndBlankTheNumber) {
  // 29 is the first number refused and 99 the largest that two digits allow.
  for (std::string typed : {"29\r", "99\r"}) {
    CommentsRig rig;
    rig.type(typed);
    rig.run(ScreenId::ProgressComments);
    EXPECT_EQ(rig.beeps(), 1);
    EXPECT_EQ(rig.text(17, 69, 7), "[  ]   ");
    EXPECT_EQ(rig.screen().cursorColumn, 70);
    // Row 20 stays blank because a refused number never opens a comment.
    EXPECT_EQ(rig.text(20, 1, 20), blanks(20));
  }
}

TEST(ProgressCommentsScreen, ShowsTheChosenCommentForChanging) {
  CommentsRig rig;
  // Stops before the second Enter, so the old text and the unfinished new one are both on screen.
  rig.type("5\rNew");
  rig.run(ScreenId::ProgressComments);
  EXPECT_EQ(rig.text(17, 69, 4), "[5 ]");
  EXPECT_EQ(rig.row(20), "Comment 5  : c5" + blanks(65));
  EXPECT_EQ(rig.colourAt(20, 12), 7);
  EXPECT_EQ(rig.colourAt(20, 14), 15);
  EXPECT_EQ(rig.row(21), "Change to  :[New" + blanks(32) + "]" + blanks(31));
  EXPECT_EQ(rig.colourAt(21, 14), 14);
  EXPECT_EQ(rig.screen().cursorColumn, 17);
}

TEST(ProgressCommentsScreen, AChangedCommentIsRedrawnInItsPlaceAndTheLinesCleaned) {
  CommentsRig rig;
  // Both comments belong on row 2, one in each column, so redrawing one must not disturb the
  // other. Comment 1 goes from 35 characters to 8, and any L left over would show.
  rig.type("15\rShort, but new\r");
  rig.type("1\rAlso new\r");
  rig.run(ScreenId::ProgressComments);
  EXPECT_EQ(rig.program.state.settings.comments[15], "Short, but new");
  EXPECT_EQ(rig.program.state.settings.comments[1], "Also new");
  // Comment 15 at row 2 from column 44, comment 1 at column 4, both blanked
  // to their full width first.
  EXPECT_EQ(rig.row(2), " 1 Also new" + blanks(29) + "15 Short, but new" + blanks(23));
  EXPECT_EQ(rig.colourAt(2, 44), 11);
  EXPECT_EQ(rig.colourAt(2, 4), 11);
  // Row 17 keeps its prompt, row 20 its word and colon, row 21 its label.
  EXPECT_EQ(rig.text(17, 69, 8), "[  ]    ");
  // The word, four blanks and the colon make 12 columns; the other 68 must be empty.
  EXPECT_EQ(rig.row(20), "Comment" + blanks(4) + ":" + blanks(68));
  EXPECT_EQ(rig.row(21), "Change to  :" + blanks(68));
  EXPECT_EQ(rig.screen().cursorRow, 17);
  EXPECT_EQ(rig.screen().cursorColumn, 70);
}

TEST(ProgressCommentsScreen, EnterOrEscapeKeepsTheCommentAndTwoDigitNumbersClean) {
  CommentsRig rig;
  // Enter on the empty field ends the first edit, and Escape drops "xy" in the second.
  rig.type("27\r\r");
  rig.type("28\rxy\x1b");
  rig.run(ScreenId::ProgressComments);
  EXPECT_EQ(rig.program.state.settings.comments[27], "c27");
  EXPECT_EQ(rig.program.state.settings.comments[28], "c28");
  EXPECT_EQ(rig.row(15), "14 c14" + blanks(32) + "  28 c28" + blanks(32) + "  ");
  // A two-digit number reaches column 10, so the cleaning has to cover both digits.
  EXPECT_EQ(rig.row(20), "Comment" + blanks(4) + ":" + blanks(68));
  EXPECT_EQ(rig.row(21), "Change to  :" + blanks(68));
}

}  // namespace
}  // namespace mrv
