/*
 * Covers the class menu: its title, where its keys lead, and which slot a new report set gets. The
 * tests arrive through the class choice, so the first 1 typed is the class and the next key is the
 * menu item. Slots are made busy by putting report files on the test disk, and the slot picked is
 * read back from reportFileName.
 */
#include "reports/create_reports_menu.h"

#include "reports/report_work.h"

#include <gtest/gtest.h>

#include "testing/report_test_fixture.h"

namespace mrv {
namespace {

using namespace report_test;

// A set with a plain date and no students; without INC it counts as complete, so its slot is in
// use.
std::string completeSet(const std::string& date) {
  return fileOf(setHead(date, SCHOOL, TEACHER, "Old ") + Lines{CLASS_LINE, "0"});
}

TEST(CreateReportsMenu, ShowsTheClassNameInTheTitle) {
  TestRig rig;
  installClass(rig, {"Ann Lee"});
  rig.type("1");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.text(7, 20, 17), "Create Reports : ");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(7, 37, 6), "Math 7");
  EXPECT_EQ(rig.colourAt(7, 37), 15);
  EXPECT_EQ(rig.text(9, 20, 19), "Would you like to..");
  EXPECT_EQ(rig.text(11, 23, 21), "1. Create New Reports");
  EXPECT_EQ(rig.text(12, 23, 40), "2. Continue with Previous Set of Reports");
  EXPECT_EQ(rig.text(19, 23, 26), "9. Return to Previous Menu");
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  // Choice fills columns 25 to 30, and one blank separates it from the cursor.
  EXPECT_EQ(rig.terminal.lastShown().cursorColumn, 32);
}

TEST(CreateReportsMenu, KeysLeadBackOnOrAreRefused) {
  struct Case {
    Key key;
    const char* title;  // row 7 afterwards
    int beeps;
  };
  // Keys 2 and 3 open screens that carry the same title as the menu, so for them the title alone
  // does not show a move; the beep count separates them from the refused 4 and a.
  const Case cases[] = {
      {keys::ESCAPE, "Create Progress Reports", 0},
      {keys::ENTER, "Create Progress Reports", 0},
      {"9", "Create Progress Reports", 0},
      {"2", "Create Reports : Math 7", 0},
      {"3", "Create Reports : Math 7", 0},
      {"4", "Create Reports : Math 7", 1},
      {"a", "Create Reports : Math 7", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TestRig rig;
    installClass(rig, {"Ann Lee"});
    rig.type("1");
    rig.press(c.key);
    rig.run(ScreenId::CreateProgressReports);
    EXPECT_EQ(rig.text(7, 20, 23), c.title);
    EXPECT_EQ(rig.beeps(), c.beeps);
  }
}

TEST(CreateReportsMenu, ANewSetClaimsTheLowestFreeSlotAndReloadsTheSettings) {
  TestRig rig;
  installClass(rig, {"Ann Lee"});
  // With slots 1 and 3 taken, the search must stop at 2 and not go on to 4.
  rig.disk.put("class1.R1", completeSet("Jan 2,1994"));
  rig.disk.put("class1.R3", completeSet("Jan 3,1994"));
  ProgramState& state = rig.program.state;
  // A stale comment that must be replaced when the new set reloads the settings.
  state.settings.comments[1] = "from an earlier set";
  rig.type("11");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(state.reportSet.reportFileName, "class1.R2");
  EXPECT_EQ(reportWork(rig.program).startStudent, 1);
  EXPECT_EQ(state.settings.comments[1], "Comment 1");
  EXPECT_EQ(rig.text(1, 26, 24), "Progress Report Comments");
  // Starting a set writes nothing to its slot, which stays unassigned until the first save.
  EXPECT_EQ(rig.file("class1.R2"), fileOf({"\"UNASSIGNED\""}));
}

TEST(CreateReportsMenu, WithAllSlotsInUseNewSetsAreRefusedButSetsCanBeContinued) {
  TestRig rig;
  installClass(rig, {"Ann Lee"});
  for (int r = 1; r <= 8; ++r) rig.disk.put("class1.R" + std::to_string(r), completeSet("Jan 2,1994"));
  // Overwrites one of the eight complete sets with an incomplete one, so no slot is free but set 5
  // can be continued.
  rig.disk.put("class1.R5", fileOf(setHead("INC Jan 2,1994", SCHOOL, TEACHER, "Old ") +
                                   Lines{CLASS_LINE, "1", "\"Ann Lee\",\"\""}));
  rig.type("11");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_EQ(rig.text(24, 25, 39), "All reports for this class are assigned");
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");

  // The class is still loaded from the first run, so the menu can be entered directly: 2 continues
  // and 5 picks the set.
  rig.type("25");
  rig.run(ScreenId::CreateReportsMenu);
  EXPECT_EQ(rig.program.state.reportSet.reportFileName, "class1.R5");
  EXPECT_EQ(rig.text(1, 26, 24), "Progress Report Comments");
}

TEST(CreateReportsMenu, ACancelledNewSetLeavesItsSlotForTheNextNewSet) {
  TestRig rig;
  installClass(rig, {"Ann Lee"});
  rig.disk.put("class1.R1", completeSet("Jan 2,1994"));
  rig.type("11");
  // Escape and y give up the set before it is saved, so the second attempt must be offered slot 2
  // again.
  rig.press(keys::ESCAPE);
  rig.type("y");
  rig.type("11");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.file("class1.R2"), fileOf({"\"UNASSIGNED\""}));
  EXPECT_EQ(rig.program.state.reportSet.reportFileName, "class1.R2");
  EXPECT_EQ(rig.text(1, 26, 24), "Progress Report Comments");
}

}  // namespace
}  // namespace mrv
