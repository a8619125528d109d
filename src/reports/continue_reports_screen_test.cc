/*
 * Drives the screen by typed keys from the class choice onward and checks screen text, beeps,
 * state and saved files. The keys run through several screens: in 122 the digits are class 1, the
 * continue item of the menu and set 2. The class file and the stored sets differ in names and
 * counts, so data from a set can be told from today's class.
 */
#include "reports/continue_reports_screen.h"

#include "reports/report_work.h"

#include <gtest/gtest.h>

#include "testing/report_test_fixture.h"

namespace mrv {
namespace {

using namespace report_test;

// Class 1 with three students; set 2 is incomplete, stopped at student 3.
// It was made when the class had other categories and the comments were
// "Old 1" to "Old 28".
const Lines STOPPED_AT_3 =
    setHead("INC Jan 2,1994", "Old School", "Old Teacher", "Old ") +
    Lines{"\"Math 7 (old)\",\"Quiz\",\"\",\"\",100,0,0", "3"} +
    reportBlock("Ann Lee", marksOf({1, 2}), {"\"90\",\"\",\"\""}, "First") +
    Lines{"\"Bo Park\",\"R\"", "\"Cy Dunn\",\"\""};

// Di New is in the class file but not in set 2, so a count of 3 after opening that set shows that
// its own students were loaded. Set 1 has no INC before its date and so counts as complete.
void installSets(TestRig& rig) {
  installClass(rig, {"Ann Lee", "Bo Park", "Cy Dunn", "Di New"});
  rig.disk.put("class1.R1", fileOf(setHead("Jan 1,1994", SCHOOL, TEACHER, "Old ") +
                                   Lines{CLASS_LINE, "0"}));
  rig.disk.put("class1.R2", fileOf(STOPPED_AT_3));
}

TEST(ContinueReportsScreen, ListsTheReportDates) {
  TestRig rig;
  installSets(rig);
  rig.type("12");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.text(7, 20, 23), "Create Reports : Math 7");
  EXPECT_EQ(rig.colourAt(7, 37), 15);
  EXPECT_EQ(rig.text(9, 20, 37), "Continue with previous set of reports");
  EXPECT_EQ(rig.colourAt(9, 20), 15);
  EXPECT_EQ(rig.text(10, 20, 19), "Report Status/Dates");
  EXPECT_EQ(rig.text(11, 22, 15), " 1 . Jan 1,1994");
  EXPECT_EQ(rig.text(12, 22, 19), " 2 . INC Jan 2,1994");
  EXPECT_EQ(rig.text(18, 22, 15), " 8 . UNASSIGNED");
  EXPECT_EQ(rig.colourAt(18, 23), 15);
  EXPECT_EQ(rig.colourAt(18, 27), 7);
  EXPECT_EQ(rig.text(19, 23, 27), "9 . Return to previous menu");
  EXPECT_EQ(rig.text(22, 25, 41), "Select a report to complete              ");
  EXPECT_EQ(rig.terminal.lastShown().cursorRow, 22);
  EXPECT_EQ(rig.terminal.lastShown().cursorColumn, 55);
}

TEST(ContinueReportsScreen, RefusesUnassignedAndCompleteSetsAndOtherKeys) {
  TestRig rig;
  installSets(rig);
  rig.type("123");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.text(24, 25, 23), "Report is unassigned   ");
  rig.type("1");
  rig.run(ScreenId::ContinueReports);
  // A complete set is refused for entry, but may be corrected.
  EXPECT_EQ(rig.text(24, 25, 46), "Report is complete. Correct a student? (Y/N)  ");
  // The 44-character question starts in column 25 and ends in column 68, which leaves one blank
  // before the cursor.
  EXPECT_EQ(rig.terminal.lastShown().cursorColumn, 70);
  // One beep is for unassigned slot 3 and one for the question about set 1; the three keys below
  // bring the count to 5.
  EXPECT_EQ(rig.beeps(), 2);
  for (Key key : {Key("0"), Key("a"), keys::F10}) rig.press(key);
  rig.run(ScreenId::ContinueReports);
  EXPECT_EQ(rig.beeps(), 5);
  for (Key key : {keys::ENTER, keys::ESCAPE, Key("9")}) {
    rig.press(key);
    rig.run(ScreenId::ContinueReports);
    EXPECT_EQ(rig.text(11, 23, 21), "1. Create New Reports");
  }
}

TEST(ContinueReportsScreen, AContinuedSetBringsItsOwnCopiesAndResumesAtItsFirstOpenStudent) {
  TestRig rig;
  installSets(rig);
  rig.type("122");
  rig.run(ScreenId::CreateProgressReports);
  const ProgramState& state = rig.program.state;
  // Ann Lee has a report and Bo Park is marked R, so Cy Dunn, whose status is empty, is the first
  // one open.
  EXPECT_EQ(reportWork(rig.program).startStudent, 3);
  EXPECT_EQ(state.reportSet.reportFileName, "class1.R2");
  // The set's comments, class and students, not today's.
  EXPECT_EQ(rig.text(2, 1, 10), "  1 Old 1 ");
  EXPECT_EQ(rig.text(2, 41, 10), " 15 Old 15");
  EXPECT_EQ(rig.text(16, 1, 12), "Math 7 (old)");
  EXPECT_EQ(rig.text(16, 22, 10), "# 3  of 3 ");
  EXPECT_EQ(rig.text(16, 45, 7), "Cy Dunn");
  EXPECT_EQ(rig.text(18, 1, 4), "Quiz");
  EXPECT_EQ(state.classRecord.studentCount, 3);
}

TEST(ContinueReportsScreen, AContinuedSetKeepsItsEarlierStudentsAndItsOwnCopies) {
  TestRig rig;
  installSets(rig);
  // After 122, a starts the report of Cy Dunn, with comment 4, grade 77 and the additional comment
  // Late. The second Enter after 4 and after 77 falls on an empty field and ends that part; y
  // confirms.
  rig.type("122a4\r\r77\r\rLate\ry");
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.file("class1.R2"),
            fileOf(setHead("Jan 5,1994", SCHOOL, TEACHER, "Old ") +
                   Lines{"\"Math 7 (old)\",\"Quiz\",\"\",\"\",100,0,0", "3"} +
                   reportBlock("Ann Lee", marksOf({1, 2}), {"\"90\",\"\",\"\""}, "First") +
                   Lines{"\"Bo Park\",\"R\""} +
                   reportBlock("Cy Dunn", marksOf({4}), {"\"77\",\"\",\"\""}, "Late")));
  EXPECT_EQ(rig.text(7, 20, 23), "Create Progress Reports");
}

TEST(ContinueReportsScreen, ASetWithEveryStudentHandledIsSavedAsComplete) {
  // The set still carries INC although its one student has status R, so entry starts at 2, past
  // the last student, and the save needs no further key.
  Lines allHandled = setHead("INC Jan 2,1994", SCHOOL, TEACHER, "Old ") +
                     Lines{CLASS_LINE, "1", "\"Ann Lee\",\"R\""};
  TestRig rig;
  installClass(rig, {"Ann Lee"});
  rig.disk.put("class1.R1", fileOf(allHandled));
  rig.type("121");
  rig.run(ScreenId::CreateProgressReports);
  // The old date takes 16 characters with its two quotes, so substr(16) keeps the rest of the line
  // unchanged.
  allHandled[0] = quoted("Jan 5,1994") + allHandled[0].substr(16);
  EXPECT_EQ(rig.file("class1.R1"), fileOf(allHandled));
  EXPECT_EQ(rig.text(7, 20, 23), "Create Progress Reports");
}

}  // namespace
}  // namespace mrv
