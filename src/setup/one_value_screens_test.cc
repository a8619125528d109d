/*
 * Runs the four one-value screens through the same checks of layout, length limit and leaving
 * without a change. Each case gets a new rig holding "Old", types its keys and then inspects the
 * screen and the setting.
 */
#include "setup/one_value_screens.h"

#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

struct OneValueCase {
  ScreenId screen;
  std::string SettingsRecord::*value;
  std::string currentLabel;
  std::string changeLabel;
  // Column 10 plus the length of the change label, written out as a number: 10 + 23 = 33 for the
  // teacher.
  int fieldColumn;
  int maxLength;
};

const std::vector<OneValueCase> SCREENS = {
    {ScreenId::TeacherName, &SettingsRecord::teacherName, "Current Teacher is: ",
     "Change to (25 char's):[", 33, 25},
    {ScreenId::SchoolName, &SettingsRecord::schoolName, "Current School Name is: ",
     "Change to (30 char's) :[", 34, 30},
    {ScreenId::AcademicYear, &SettingsRecord::academicYear, "Current Academic Year is: ",
     "Change to (10 char's)   :[", 36, 10},
    {ScreenId::Telephone, &SettingsRecord::telephone, "Current Tel. Number is: ",
     "Change to (14 char's) :[", 34, 14},
};

TEST(OneValueScreens, Layout) {
  for (const OneValueCase& c : SCREENS) {
    TestRig rig;
    rig.program.state.settings.*c.value = "Old";
    // No Enter follows, so the screen is examined with the field still open.
    rig.type("ab");
    rig.run(c.screen);
    SCOPED_TRACE(c.currentLabel);
    // The column just after the label, where the value starts: 10 + 20 = 30 for the teacher. "Old"
    // then fills 30 to 32 and 48 blanks complete the row of 80.
    const int labelEnd = 10 + static_cast<int>(c.currentLabel.size());
    EXPECT_EQ(rig.row(10), std::string(9, ' ') + c.currentLabel + "Old" +
                               std::string(static_cast<size_t>(80 - labelEnd - 2), ' '));
    EXPECT_EQ(rig.colourAt(10, 10), 7);
    EXPECT_EQ(rig.colourAt(10, labelEnd), 15);
    EXPECT_EQ(rig.text(12, 10, static_cast<int>(c.changeLabel.size())), c.changeLabel);
    // One column more than the field, to take in the closing bracket.
    EXPECT_EQ(rig.text(12, c.fieldColumn, c.maxLength + 1),
              "ab" + std::string(static_cast<size_t>(c.maxLength - 2), ' ') + "]");
    EXPECT_EQ(rig.colourAt(12, c.fieldColumn), 14);
    EXPECT_EQ(rig.colourAt(12, c.fieldColumn + c.maxLength), 7);
    EXPECT_EQ(rig.row(1), std::string(80, ' '));  // no header lines
    EXPECT_EQ(rig.screen().cursorColumn, c.fieldColumn + 2);
    EXPECT_TRUE(rig.screen().cursorVisible);
  }
}

TEST(OneValueScreens, TypedTextReplacesUpToTheLargestLength) {
  for (const OneValueCase& c : SCREENS) {
    TestRig rig;
    rig.program.state.settings.*c.value = "Old";
    // One character too many: for the teacher, 25 are kept and the 26th only beeps.
    rig.type(std::string(static_cast<size_t>(c.maxLength) + 1, 'x') + "\r");
    rig.run(c.screen);
    EXPECT_EQ(rig.program.state.settings.*c.value, std::string(static_cast<size_t>(c.maxLength), 'x'));
    EXPECT_EQ(rig.beeps(), 1);
    // The menu's title shows that the screen has returned.
    EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
  }
}

TEST(OneValueScreens, EnterOnAnEmptyFieldAndEscapeKeepTheOldValue) {
  for (const OneValueCase& c : SCREENS) {
    // Covers Enter at once, Escape after typing, and a letter erased again before Enter, which
    // leaves the field empty.
    for (const std::string& keysTyped : {std::string("\r"), std::string("New\x1b"),
                                         std::string("N\b\r")}) {
      TestRig rig;
      rig.program.state.settings.*c.value = "Old";
      rig.type(keysTyped);
      rig.run(c.screen);
      EXPECT_EQ(rig.program.state.settings.*c.value, "Old");
      EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
    }
  }
}

}  // namespace
}  // namespace mrv
