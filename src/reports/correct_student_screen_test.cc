// Correcting one student of a complete set: every field starts with what
// the set holds, and only the student's own records change in the file.
#include "reports/correct_student_screen.h"

#include <gtest/gtest.h>

#include "testing/print_test_fixture.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

const std::string BS = keys::BACKSPACE;
const std::string ESC = keys::ESCAPE;

// Class 1, set 1: complete, three students, two categories. Student 2 has
// no report; student 3 has comments 2, 5 and 9 and Tests 90, 70, 60.
FixtureSet completeSet() {
  FixtureSet set;
  set.className = "Math 7";
  set.categories = {"Tests", "Homework", ""};
  set.weights = {50, 50, 0};
  set.students = {
      {.name = "Al", .comments = {1}, .grades = {{"80"}, {"75"}}, .comment1 = "Good"},
      {.name = "Bo", .status = "R"},
      {.name = "Cy", .comments = {2, 5, 9}, .grades = {{"90", "70", "60"}, {"88"}},
       .comment1 = "Steady", .comment2 = "kept as it is"},
  };
  return set;
}

struct CorrectionRig : TestRig {
  explicit CorrectionRig(const FixtureSet& set = completeSet()) {
    disk.put("class1", fileOf({"\"Math 7\",\"Tests\",\"Homework\",\"\",50,50,0,3", "\"Al\"",
                               "\"Bo\"", "\"Cy\""}));
    disk.put("class1.R1", reportFileBytes(set));
    // The school was renamed in set-up since the set was made.
    program.state.settings.schoolName = "New School";
    program.state.todayDate = "Jun 9,1994";
  }
  // Into the correction of set 1 from the report menu, then `keys`.
  void correct(const std::string& keys) {
    type("121y" + keys);
    run(ScreenId::CreateProgressReports);
  }
};

// Enter keeps each value shown: the status, the comments, the grades and
// the additional comment; Enter on the first empty field ends a part.
const std::string KEEP_ALL_BUT_GRADES = "\r" "\r\r\r\r";

TEST(CorrectStudent, OneGradeChangesOnlyThatGradeAndTheFirstRecordIsKept) {
  CorrectionRig rig;
  rig.correct("3\r" + KEEP_ALL_BUT_GRADES + BS + "85\r" "\r\r\r" "\r\r" "\r" "y");
  FixtureSet expected = completeSet();
  expected.students[2].grades[0][0] = "85";
  EXPECT_EQ(rig.file("class1.R1"), reportFileBytes(expected));
  // Back at the list of students, to correct another.
  EXPECT_EQ(rig.text(20, 20, 19), "Select a student # ");
  EXPECT_EQ(rig.text(3, 1, 1), "*");   // Cy has a report
  EXPECT_EQ(rig.text(2, 1, 1), " ");   // Bo has none
  rig.press(keys::ESCAPE);
  rig.run(ScreenId::CorrectStudentChoice);
  EXPECT_EQ(rig.text(10, 20, 19), "Report Status/Dates");
}

TEST(CorrectStudent, TheFieldsStartWithWhatTheSetHolds) {
  CorrectionRig rig;
  rig.correct("3\r");  // at the status question
  EXPECT_EQ(rig.text(16, 78, 1), "A");
  EXPECT_EQ(rig.text(23, 1, 75),
            "Enter: keep   A: write report   R: no report   Esc: give up this correction");
  rig.type("\r");  // at comment field 1
  rig.run(ScreenId::ReportCorrection);
  EXPECT_EQ(rig.text(17, 12, 2), "2 ");
  EXPECT_EQ(rig.text(17, 32, 2), "5 ");
  EXPECT_EQ(rig.text(17, 52, 2), "9 ");
  EXPECT_EQ(rig.colourAt(17, 12), 14);
  for (int n : {2, 5, 9}) EXPECT_EQ(rig.text(n + 1, 1, 1), "*") << n;
  CorrectionRig atGrades;
  atGrades.correct("3\r" + KEEP_ALL_BUT_GRADES);
  EXPECT_EQ(atGrades.text(18, 20, 3), "90 ");
  EXPECT_EQ(atGrades.text(18, 24, 6), " 2 70 ");
  EXPECT_EQ(atGrades.text(18, 31, 6), " 3 60 ");
  EXPECT_EQ(atGrades.colourAt(18, 27), 14);
}

// A field emptied with Backspace drops its mark, the fields after it keep
// theirs; a grade slot emptied ends its category and empties the slots
// after it; S beeps, as a correction is no stop.
TEST(CorrectStudent, EmptiedFieldsDropWhatTheyHeld) {
  CorrectionRig rig;
  rig.correct("3\r" "s\r" "\r" + BS + "\r" "\r\r" "\r" + BS + "\r" "\r\r" + BS + "\ry");
  FixtureSet expected = completeSet();
  expected.students[2].comments = {2, 9};
  expected.students[2].grades[0] = {"90"};
  expected.students[2].comment1 = "";
  EXPECT_EQ(rig.file("class1.R1"), reportFileBytes(expected));
  EXPECT_EQ(rig.beeps(), 2);  // the complete set's question, and S
}

TEST(CorrectStudent, AStudentWithoutAReportGetsOneAndOneWithAReportLosesIt) {
  CorrectionRig rig;
  rig.correct("2\r" "a" "4\r\r" "66\r\r" "\r" "Late start\r" "y" "1\r" "r" "y");
  FixtureSet expected = completeSet();
  expected.students[1] = {.name = "Bo", .comments = {4}, .grades = {{"66"}},
                          .comment1 = "Late start"};
  expected.students[0] = {.name = "Al", .status = "R"};
  EXPECT_EQ(rig.file("class1.R1"), reportFileBytes(expected));
}

// Escape asks as in entry; Y gives the correction up, N answers N at the
// confirmation starts the student again from what the set holds.
TEST(CorrectStudent, AGivenUpCorrectionChangesNothing) {
  const std::string before = reportFileBytes(completeSet());
  CorrectionRig rig;
  const int writes = rig.disk.writes;
  rig.correct("3\r" "r" "n" + ESC + "y");
  EXPECT_EQ(rig.file("class1.R1"), before);
  EXPECT_EQ(rig.disk.writes, writes);
  EXPECT_EQ(rig.text(20, 20, 19), "Select a student # ");
}

TEST(CorrectStudent, ADecimalMarkInAGradeIsRefusedInWords) {
  CorrectionRig rig;
  const std::string notice = "Grades are whole numbers from 0 to 125";
  rig.correct("3\r" + KEEP_ALL_BUT_GRADES + "7.");
  EXPECT_EQ(rig.row(25), notice + std::string(80 - notice.size(), ' '));
  EXPECT_EQ(rig.text(18, 20, 3), "   ");  // the field emptied
  EXPECT_EQ(rig.beeps(), 2);
  CorrectionRig refused;
  refused.correct("3\r" + KEEP_ALL_BUT_GRADES + "7,5");
  EXPECT_EQ(refused.beeps(), 3);  // the 5 while the notice shows
  EXPECT_EQ(refused.text(18, 20, 3), "   ");
  // Backspace clears the notice and the grade is typed again; 7.5 then
  // Enter stores nothing.
  CorrectionRig again;
  again.correct("3\r" + KEEP_ALL_BUT_GRADES + "7." + BS + "75\r" "7.5\r" "\r\r" "\r" "y");
  EXPECT_EQ(again.row(25), std::string(80, ' '));
  FixtureSet expected = completeSet();
  expected.students[2].grades[0] = {"75"};
  EXPECT_EQ(again.file("class1.R1"), reportFileBytes(expected));
}

}  // namespace
}  // namespace mrv
