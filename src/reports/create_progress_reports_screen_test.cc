/*
 * Checks the class list, the refusals, the ways back and the loading of a class, starting from an
 * empty or nearly empty test disk. Keys are queued before the run, and the screen left showing
 * afterwards is compared by row, column and length. Refusals are told apart by the beep count and
 * the text in row 24.
 */
#include "reports/create_progress_reports_screen.h"

#include "reports/report_work.h"

#include <gtest/gtest.h>

#include "testing/report_test_fixture.h"

namespace mrv {
namespace {

using namespace report_test;

TEST(CreateProgressReportsScreen, ListsTheFiveClassesAndPrompts) {
  TestRig rig;
  installClass(rig, {"Ann Lee"});
  // The file name is in capitals here, yet class 3 must still be found and listed in row 13.
  rig.disk.put("CLASS3", classFile("\"Art\",\"GRADES\",\"\",\"\",100,0,0", {}));
  rig.run(ScreenId::CreateProgressReports);

  EXPECT_EQ(rig.text(1, 1, 7), "Ms Grey");
  EXPECT_EQ(rig.text(7, 20, 23), "Create Progress Reports");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(9, 20, 17), "Class Assignments");
  EXPECT_EQ(rig.colourAt(9, 20), 15);
  const char* const titles[] = {"Math 7", "UNASSIGNED", "Art", "UNASSIGNED", "UNASSIGNED"};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(rig.text(10 + k, 22, 5), " " + std::to_string(k) + " . ");
    EXPECT_EQ(rig.colourAt(10 + k, 23), 15);
    // Padding the title to 12 characters also checks the blanks after it: Art is compared as three
    // letters and nine blanks.
    EXPECT_EQ(rig.text(10 + k, 27, 12), (titles[k - 1] + std::string(12, ' ')).substr(0, 12));
    EXPECT_EQ(rig.colourAt(10 + k, 27), 7);
  }
  EXPECT_EQ(rig.text(19, 23, 27), "9 . Return to previous menu");
  EXPECT_EQ(rig.colourAt(19, 23), 15);
  EXPECT_EQ(rig.colourAt(19, 27), 7);
  EXPECT_EQ(rig.text(22, 25, 38), "Select a class   ( 1-5 )              ");
  EXPECT_EQ(rig.colourAt(22, 25), 7);
  const ScreenBuffer& shown = rig.terminal.lastShown();
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 22);
  EXPECT_EQ(shown.cursorColumn, 60);
}

TEST(CreateProgressReportsScreen, RefusesFreeClassesAndOtherKeys) {
  TestRig rig;
  // No class is installed, so 2 is in range but unassigned and gets a message as well as the beep.
  rig.type("2");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_EQ(rig.text(24, 25, 19), "Class is unassigned");
  EXPECT_EQ(rig.text(7, 20, 23), "Create Progress Reports");

  TestRig other;
  for (Key key : {Key("0"), Key("6"), Key("8"), Key("a"), keys::F10}) other.press(key);
  other.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(other.beeps(), 5);
  // Keys outside 1 to 5 beep without a message, so row 24 stays blank.
  EXPECT_EQ(other.text(24, 25, 19), std::string(19, ' '));
}

TEST(CreateProgressReportsScreen, EnterEscapeAndNineLeadToTheMainMenu) {
  for (Key key : {keys::ENTER, keys::ESCAPE, Key("9")}) {
    TestRig rig;
    rig.press(key);
    rig.run(ScreenId::CreateProgressReports);
    EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
    EXPECT_EQ(rig.beeps(), 0);
  }
}

TEST(CreateProgressReportsScreen, AnAssignedClassIsLoadedWithEmptyStatuses) {
  TestRig rig;
  installClass(rig, {"Ann Lee", "Bo Park"});
  ProgramState& state = rig.program.state;
  // Name 3 lies beyond the two students about to be loaded, and student 2 is marked as reported.
  // Both leftovers must be gone once the class is open, or they would pass for data of the new
  // class.
  state.classRecord.studentName[3] = "Left over";
  state.reportSet.students[2].status = ReportStatus::Reported;
  rig.type("1");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.text(7, 20, 23), "Create Reports : Math 7");
  EXPECT_EQ(reportWork(rig.program).classSlot, ClassSlot::of(1));
  EXPECT_EQ(state.classRecord.studentCount, 2);
  EXPECT_EQ(state.classRecord.studentName[2], "Bo Park");
  EXPECT_EQ(state.classRecord.studentName[3], "");
  EXPECT_EQ(state.classRecord.categoryName[2], "Homework");
  EXPECT_EQ(state.reportSet.students[2].status, ReportStatus::NotYet);
}

}  // namespace
}  // namespace mrv
