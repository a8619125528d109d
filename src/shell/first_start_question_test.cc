#include "shell/first_start_question.h"

#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

TEST(FirstStartQuestion, AsksUnderTheTitleFrame) {
  TestRig rig(false);
  rig.type("Y");
  EXPECT_TRUE(askForNewInstallation(rig.console, "/home/pat/.local/share/merivane"));
  const ScreenBuffer& shown = rig.terminal.lastShown();
  EXPECT_EQ(shown.rowText(16).substr(13, 24), "Please enter Todays Date");
  EXPECT_EQ(shown.rowText(22), " There is no Merivane data in" + std::string(51, ' '));
  EXPECT_EQ(shown.rowText(23).substr(0, 33), " /home/pat/.local/share/merivane ");
  EXPECT_EQ(shown.rowText(24).substr(0, 38), " Make a new installation there? (Y/N) ");
  EXPECT_EQ(shown.rowText(25), std::string(80, ' '));
  EXPECT_EQ(shown.at(22, 2).colour, 7);
  EXPECT_EQ(shown.at(23, 2).colour, 15);
  EXPECT_EQ(shown.at(24, 2).colour, 7);
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 24);
  EXPECT_EQ(shown.cursorColumn, 39);
  EXPECT_FALSE(rig.screen().cursorVisible);  // hidden once answered
}

TEST(FirstStartQuestion, YesOrNoInEitherCaseEscapeIsNo) {
  struct Case {
    std::string keys;
    bool yes;
    int beeps;
  } cases[] = {
      {"Y", true, 0}, {"y", true, 0}, {"N", false, 0}, {"n", false, 0},
      {"\x1b", false, 0}, {"\r 1xY", true, 4}, {"qn", false, 1},
  };
  for (const Case& c : cases) {
    TestRig rig(false);
    rig.type(c.keys);
    EXPECT_EQ(askForNewInstallation(rig.console, "/d"), c.yes) << c.keys;
    EXPECT_EQ(rig.beeps(), c.beeps) << c.keys;
    EXPECT_EQ(rig.terminal.keysLeft(), 0u) << c.keys;
  }
}

TEST(FirstStartQuestion, AFolderFitsOneRow) {
  const std::string long78 = "/" + std::string(77, 'a');
  EXPECT_EQ(folderOnOneRow(long78), long78);
  EXPECT_EQ(folderOnOneRow(long78 + "bc"), "..." + std::string(73, 'a') + "bc");
  // Letters that code page 437 holds are shown as themselves, the others as '?'.
  EXPECT_EQ(folderOnOneRow("/home/Jos\xC3\xA9/\xE6\x97\xA5"), "/home/Jos\x82/?");
  // A byte that is no UTF-8 is shown by its number, a control byte in caret
  // form, never as the glyph that the code page has for it.
  EXPECT_EQ(folderOnOneRow("/x/\xFF"), "/x/\\xff");
  EXPECT_EQ(folderOnOneRow("/x/\x1B]0;X\x07\x7F"), "/x/^[]0;X^G^?");
}

}  // namespace
}  // namespace mrv
