/*
 * Plays scripts of keys against the entry screen and checks what they leave behind: the drawn rows
 * and cursor, the student reports in the state, the saved set file, the beeps and the count of
 * disk writes. A script is typed before the screen runs, so where its keys run out decides which
 * question or field the test finds waiting. Entry comes in through Create Progress Reports with
 * class and settings files on the rig's disk. QuickReport fills the state by hand and calls the
 * screen directly, so its tests see the returned screen or the ScriptEnded thrown when the keys
 * are used up.
 */
#include "reports/report_entry_screen.h"

#include "reports/report_work.h"

#include <gtest/gtest.h>

#include "testing/report_test_fixture.h"

namespace mrv {
namespace {

using namespace report_test;

const Lines STUDENTS = {"Ann Lee", "Bo Park", "Cy Dunn"};
const std::string ESC = keys::ESCAPE;

// Adds `width` blanks and then cuts, so the result has exactly `width` characters: "Tests" at 16
// gains 11 blanks, and a longer text loses its end.
std::string padded(const std::string& text, size_t width) {
  return (text + std::string(width, ' ')).substr(0, width);
}

// Class 1 "Math 7" with `students`; a new set is begun in slot 1 and
// `script` typed on the entry screen. The test looks at where it stopped.
struct Entry {
  // The whole run happens in the constructor, so a test only looks at the result. A test with its
  // own `classLine` cannot use expectedSet, which writes CLASS_LINE.
  explicit Entry(const std::string& script, const Lines& students = STUDENTS,
                 const std::string& classLine = CLASS_LINE) {
    rig.disk.put("mrv3.dat", settingsFile());
    loadSettings(rig.files, rig.program.state.settings);
    rig.disk.put("class1", classFile(classLine, students));
    // The "11" begins the set; the first key of `script` is then the answer to the A/R/S question
    // of student 1, unless the class has no students.
    rig.type("11" + script);
    // Taken after the setup and before the run, so that a later difference can only come from the
    // screens.
    writesBefore = rig.disk.writes;
    rig.run(ScreenId::CreateProgressReports);
  }
  const ScreenBuffer& shown() const { return rig.terminal.lastShown(); }
  // The cursor tells which field is waiting: 16,78 is the status, 17,12 the first comment field,
  // 18,20 the first grade, 22,4 the additional comment and 24,52 the confirmation.
  void expectCursorAt(int row, int column) const {
    EXPECT_TRUE(shown().cursorVisible);
    EXPECT_EQ(shown().cursorRow, row);
    EXPECT_EQ(shown().cursorColumn, column);
  }
  // Students count from 1; index 0 belongs to the quick report.
  const StudentReport& student(int i) const { return rig.program.state.reportSet.students[i]; }
  std::string savedSet() const { return rig.file("class1.R1"); }

  TestRig rig;
  int writesBefore = 0;
};

// The first line of `students` must be the number of students, followed by their lines or report
// blocks. An incomplete set is told by "INC " in front of the date, so the caller passes it as
// part of `date`.
std::string expectedSet(const std::string& date, const Lines& students) {
  return fileOf(setHead(date, SCHOOL, TEACHER, "Comment ") + Lines{CLASS_LINE} + students);
}

TEST(ReportEntryScreen, DrawsTheCommentListAndTheFirstStudent) {
  Entry entry("");
  const TestRig& rig = entry.rig;
  EXPECT_EQ(rig.text(1, 26, 24), "Progress Report Comments");
  EXPECT_EQ(rig.colourAt(1, 26), 15);
  for (int i = 1; i <= 14; ++i) {
    SCOPED_TRACE(i);
    // One row of the list makes 80 columns: the mark in 1, the number in 2 and 3, the text in 5 to
    // 40, then the right half with its mark in 41, number in 42 and 43, and text from 45. Comment
    // 15 therefore stands beside comment 1 on row 2.
    std::string line = " " + std::string(i < 10 ? " " : "") + std::to_string(i) + " " +
                       padded("Comment " + std::to_string(i), 36) + " " + std::to_string(i + 14) +
                       " " + padded("Comment " + std::to_string(i + 14), 35) + " ";
    EXPECT_EQ(rig.row(1 + i), line);
    EXPECT_EQ(rig.colourAt(1 + i, 5), 11);
    EXPECT_EQ(rig.colourAt(1 + i, 45), 11);
  }
  // The class name fills 21 columns and the next piece 23, which puts the bracket in 44 and the
  // name in 45 to 69. "(A/R/S)" ends in 77, just before the answer's column 78.
  EXPECT_EQ(rig.row(16), padded("Math 7", 21) + "# 1  of 3    Student  [" + padded("Ann Lee", 25) +
                             "](A/R/S)   ");
  EXPECT_EQ(rig.colourAt(16, 1), 15);
  EXPECT_EQ(rig.colourAt(16, 22), 7);
  EXPECT_EQ(rig.colourAt(16, 24), 15);
  EXPECT_EQ(rig.colourAt(16, 30), 7);
  EXPECT_EQ(rig.colourAt(16, 44), 7);
  EXPECT_EQ(rig.colourAt(16, 45), 15);
  std::string commentLabels;
  // Each label with its field takes 20 columns, so the two-digit fields begin in 12, 32, 52 and
  // 72.
  for (int q = 1; q <= 4; ++q) commentLabels += padded("Comment " + std::to_string(q) + " [  ]", 20);
  EXPECT_EQ(rig.row(17), commentLabels);
  // Each grade row is named by its category; category 3 has no name here.
  EXPECT_EQ(rig.row(18), padded("Tests", 80));
  EXPECT_EQ(rig.row(19), padded("Homework", 80));
  EXPECT_EQ(rig.row(20), std::string(80, ' '));
  EXPECT_EQ(rig.colourAt(18, 1), 7);
  EXPECT_EQ(rig.colourAt(19, 1), 7);
  EXPECT_EQ(rig.row(21), padded("Additional Comment: ( 75 char's )", 80));
  EXPECT_EQ(rig.row(22), "1.[" + std::string(75, ' ') + "] ");
  entry.expectCursorAt(16, 78);
}

TEST(ReportEntryScreen, AWholeSetIsSavedAsCompleteAfterTheLastStudent) {
  // For Ann: A, comments 3 and 17, Enter to end them; 90 and 080, Enter to end Tests; 125, Enter
  // to end Homework. The third category has no name, so the text comes next, and y confirms. In
  // the saved block a line holds one slot across the categories, which is why 90 and 125 share the
  // first line and 080 stands on the second.
  Entry entry("a3\r17\r\r90\r080\r\r125\r\rGood work, Ann\ry"  // a full report
              "ry"                                           // no report
              "\r" + ESC + "Y");  // Enter counts as A; Escape in the first comment field
  EXPECT_EQ(entry.savedSet(),
            expectedSet("Jan 5,1994",
                        Lines{"3"} +
                            reportBlock("Ann Lee", marksOf({3, 17}),
                                        {"\"90\",\"125\",\"\"", "\"080\",\"\",\"\""},
                                        "Good work, Ann") +
                            Lines{"\"Bo Park\",\"R\""} + reportBlock("Cy Dunn", NO_MARKS, {}, "")));
  EXPECT_EQ(entry.rig.text(7, 20, 23), "Create Progress Reports");
  EXPECT_EQ(entry.rig.beeps(), 0);
  // Two students of status A: Ann, and Cy by Enter.
  EXPECT_EQ(entry.rig.row(25), padded("Set 1 of class 1 is complete: 2 reports", 80));
}

TEST(ReportEntryScreen, SOnTheFirstStudentSavesAnIncompleteSetOfOpenStudents) {
  Entry entry("s");
  EXPECT_EQ(entry.savedSet(), expectedSet("INC Jan 5,1994", {"3", "\"Ann Lee\",\"\"",
                                                             "\"Bo Park\",\"\"", "\"Cy Dunn\",\"\""}));
  EXPECT_EQ(entry.rig.text(7, 20, 23), "Create Progress Reports");
  EXPECT_EQ(entry.rig.row(25),
            padded("Set 1 of class 1 saved as incomplete; Continue goes on with it", 80));
  // Opens the saved set again. Nobody in it has a status yet, so the work starts at student 1.
  entry.rig.type("121");
  entry.rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(reportWork(entry.rig.program).startStudent, 1);
  EXPECT_EQ(entry.rig.text(16, 45, 7), "Ann Lee");
}

TEST(ReportEntryScreen, NAtTheConfirmationEmptiesTheStudentButKeepsItsStatus) {
  // Marks comments 5 and 20, types 95, ends both named categories with Enter, types the text and
  // answers N. The marks to look for afterwards are at row 6 column 1 (5 + 1) and row 7 column 41
  // (20 - 14 + 1).
  const std::string typed = "a5\r20\r\r95\r\r\rSo so\rn";
  Entry entry(typed);
  const TestRig& rig = entry.rig;
  // The same student's entry starts again from a clean screen.
  EXPECT_EQ(rig.text(6, 1, 1), " ");
  EXPECT_EQ(rig.text(7, 41, 1), " ");
  EXPECT_EQ(rig.text(16, 78, 1), " ");
  EXPECT_EQ(rig.text(16, 45, 7), "Ann Lee");
  EXPECT_EQ(rig.text(17, 1, 14), "Comment 1 [  ]");
  EXPECT_EQ(rig.text(18, 17, 60), std::string(60, ' '));
  EXPECT_EQ(rig.text(22, 4, 75), std::string(75, ' '));
  EXPECT_EQ(rig.text(24, 10, 60), std::string(60, ' '));
  EXPECT_EQ(entry.student(1).status, ReportStatus::Reported);
  EXPECT_FALSE(entry.student(1).commentMark[5]);
  EXPECT_EQ(entry.student(1).grades[1][1], "");
  EXPECT_EQ(entry.student(1).additionalComment1, "");
  entry.expectCursorAt(16, 78);

  // The status that survived N counts when the set is stopped: Ann is saved as reported with an
  // empty block, and the reopened set starts at student 2.
  Entry stopped(typed + "S");
  EXPECT_EQ(stopped.savedSet(),
            expectedSet("INC Jan 5,1994", Lines{"3"} + reportBlock("Ann Lee", NO_MARKS, {}, "") +
                                              Lines{"\"Bo Park\",\"\"", "\"Cy Dunn\",\"\""}));
  stopped.rig.type("121");
  stopped.rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(reportWork(stopped.rig.program).startStudent, 2);
}

TEST(ReportEntryScreen, TheQuestionsBeepAtOtherKeys) {
  // Five refusals: x, 0 and Tab at the A/R/S question, then q and Enter at the confirmation. Enter
  // means A at the first question but is no answer to the second.
  Entry entry("x0" + std::string(1, '\t') + "Rq\r", {"Ann Lee"});
  EXPECT_EQ(entry.rig.beeps(), 5);
  EXPECT_EQ(entry.rig.text(16, 78, 1), "R");
  EXPECT_EQ(entry.rig.text(24, 25, 47), "Is this data correct (Y/N)                     ");
  entry.expectCursorAt(24, 52);

  Entry confirmed("x0Rq\ry", {"Ann Lee"});
  EXPECT_EQ(confirmed.savedSet(), expectedSet("Jan 5,1994", {"1", "\"Ann Lee\",\"R\""}));
}

// Spelled out here instead of taken from the layout header, so a change of the wording there fails
// the test until this text is changed too.
const std::string STATUS_HINT =
    "A/Enter: write report   R: no report   S: stop, keep for later   Esc: cancel";

// The hint stands on row 23 exactly while the A/R/S key is awaited,
// through refused keys and the cancel question, and goes with the answer.
TEST(ReportEntryScreen, Row23ExplainsTheStatusKeysWhileTheyAreAwaited) {
  struct Case {
    const char* why;
    std::string script;
    bool hintShown;
  } cases[] = {
      {"waiting for the key", "", true},
      {"a refused key changes nothing", "x", true},
      {"the cancel question keeps it", ESC, true},
      {"cancel refused: asked again", ESC + "n", true},
      {"A answered: the comments follow", "a", false},
      {"R answered: the confirmation follows", "r", false},
      {"the next student is asked again", "ry", true},
  };
  for (const Case& c : cases) {
    Entry entry(c.script);
    EXPECT_EQ(entry.rig.row(23), padded(c.hintShown ? STATUS_HINT : "", 80)) << c.why;
    EXPECT_EQ(entry.rig.colourAt(23, 1), 7) << c.why;
  }
}

TEST(ReportEntryScreen, CategoryNamesLabelAllThreeGradeRows) {
  const std::string classLine = "\"Math 7\",\"Tests\",\"Homework\",\"Projects\",50,30,20";
  Entry first("", STUDENTS, classLine);
  EXPECT_EQ(first.rig.text(18, 1, 16), padded("Tests", 16));
  EXPECT_EQ(first.rig.text(19, 1, 16), padded("Homework", 16));
  EXPECT_EQ(first.rig.text(20, 1, 16), padded("Projects", 16));
  // The labels stay while grades are typed and when the next student begins.
  Entry second("a\r1\r\r2\r\r3\r\r\ry", STUDENTS, classLine);
  EXPECT_EQ(second.rig.text(16, 45, 7), "Bo Park");
  EXPECT_EQ(second.rig.row(18), padded("Tests", 80));
  EXPECT_EQ(second.rig.row(19), padded("Homework", 80));
  EXPECT_EQ(second.rig.row(20), padded("Projects", 80));
}

TEST(ReportEntryScreen, EscapeAsksWhetherToCancelTheSet) {
  Entry asked(ESC);
  EXPECT_EQ(asked.rig.text(25, 10, 51), "Do you want to cancel this set of reports (Y/N) ?  ");
  asked.expectCursorAt(25, 61);

  // The x is refused by the cancel question itself, and n wipes that question from row 25 before
  // the status is asked again.
  Entry refused(ESC + "xn");
  EXPECT_EQ(refused.rig.beeps(), 1);
  EXPECT_EQ(refused.rig.text(25, 10, 60), std::string(60, ' '));
  refused.expectCursorAt(16, 78);

  // What was typed goes with the set; the file keeps its old content.
  Entry cancelled(ESC + "nry" + ESC + "y");
  EXPECT_EQ(cancelled.savedSet(), fileOf({"\"UNASSIGNED\""}));
  EXPECT_EQ(cancelled.rig.disk.writes, cancelled.writesBefore);
  EXPECT_EQ(cancelled.rig.text(7, 20, 23), "Create Progress Reports");
}

TEST(ReportEntryScreen, Comment29IsRefusedAnd0EndsTheSelection) {
  Entry refused("a29\r");
  EXPECT_EQ(refused.rig.beeps(), 1);
  EXPECT_EQ(refused.rig.text(17, 11, 4), "[  ]");
  EXPECT_EQ(refused.rig.colourAt(17, 12), 7);
  refused.expectCursorAt(17, 12);

  // 29 leaves the cursor in the same field, so 28 goes into field 1; its mark is on row 15 (28 -
  // 14 + 1) of the right column. The 0 is below 1 and ends the selection just as an empty field
  // does.
  Entry ended("a29\r28\r0\r");
  EXPECT_EQ(ended.rig.text(15, 41, 1), "*");
  EXPECT_TRUE(ended.student(1).commentMark[28]);
  // The grades follow: slot 1 of category 1, its number black on white.
  EXPECT_EQ(ended.rig.text(18, 17, 3), " 1 ");
  EXPECT_EQ(ended.rig.colourAt(18, 17), 0);
  EXPECT_EQ(ended.rig.screen().at(18, 17).background, 7);
  ended.expectCursorAt(18, 20);
}

TEST(ReportEntryScreen, CommentsComeInGroupsOfFourUpTo24) {
  Entry group2("a1\r2\r3\r4\r");
  EXPECT_EQ(group2.rig.row(17).substr(0, 74),
            "Comment 5 [  ]      Comment 6 [  ]      Comment 7 [  ]      Comment 8 [  ]");
  group2.expectCursorAt(17, 12);

  // The fifth number is 15, so comment 5 stays unmarked and row 6 is blank in column 1.
  Entry group3("a1\r2\r3\r4\r15\r6\r7\r8\r");
  EXPECT_EQ(group3.rig.text(2, 41, 1), "*");  // comment 15, in the right column
  EXPECT_EQ(group3.rig.text(17, 1, 14), "Comment 9 [  ]");
  EXPECT_EQ(group3.rig.text(17, 21, 14), "Comment 10[  ]");
  for (int n : {1, 2, 3, 4, 6, 7, 8}) EXPECT_EQ(group3.rig.text(n + 1, 1, 1), "*") << n;
  EXPECT_EQ(group3.rig.text(6, 1, 1), " ");

  // The 24th number ends the selection without an Enter.
  std::string numbers;
  // Types 6 where 5 would come, so 6 is given twice. A repeated number is accepted and uses up a
  // field, but marks nothing new: 24 fields give 23 marks.
  for (int n = 1; n <= 24; ++n) numbers += std::to_string(n == 5 ? 6 : n) + "\r";
  Entry full("a" + numbers);
  EXPECT_EQ(full.rig.text(17, 61, 14), "Comment 24[24]");
  full.expectCursorAt(18, 20);
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(full.student(1).commentMark[n], n != 5) << n;
}

TEST(ReportEntryScreen, GradesUpTo125AreKeptAsTyped) {
  Entry refused("a\r126\r");
  EXPECT_EQ(refused.rig.beeps(), 1);
  EXPECT_EQ(refused.rig.text(18, 20, 3), "   ");
  refused.expectCursorAt(18, 20);
  // The bottom row gives the range until the next key.
  EXPECT_EQ(refused.rig.row(25), padded("Grades are whole numbers from 0 to 125", 80));

  // After the refused 126 the cursor is still in slot 1, so 125 lands there. A slot takes 7
  // columns, three for the label, three for the grade and a gap, which puts the label of slot 4 in
  // 38 and its field in 41. Grades are kept as text, so 007 keeps its zeros.
  Entry kept("a\r126\r125\r007\r0\r");
  EXPECT_EQ(kept.rig.text(18, 17, 28), " 1 125  2 007  3 0    4     ");
  EXPECT_EQ(kept.rig.row(25), std::string(80, ' '));  // gone with the next key
  EXPECT_EQ(kept.rig.colourAt(18, 38), 0);
  EXPECT_EQ(kept.rig.colourAt(18, 41), 7);
  EXPECT_EQ(kept.rig.screen().at(18, 41).background, 0);
  kept.expectCursorAt(18, 41);
  EXPECT_EQ(kept.student(1).grades[1][1], "125");
  EXPECT_EQ(kept.student(1).grades[1][2], "007");
  EXPECT_EQ(kept.student(1).grades[1][3], "0");

  // All eight slots taken: category 2 follows; 999 is refused there too.
  Entry full("a\r1\r2\r3\r4\r5\r6\r7\r8\r999\r");
  EXPECT_EQ(full.rig.text(18, 66, 6), " 8 8  ");
  EXPECT_EQ(full.rig.text(19, 17, 6), " 1    ");
  EXPECT_EQ(full.rig.beeps(), 1);
  full.expectCursorAt(19, 20);
}

TEST(ReportEntryScreen, EnterOnAnEmptyGradeEndsTheCategory) {
  Entry category2("a\r90\r\r");
  EXPECT_EQ(category2.rig.text(18, 17, 12), " 1 90   2   ");
  EXPECT_EQ(category2.rig.text(19, 17, 3), " 1 ");
  category2.expectCursorAt(19, 20);

  Entry comment("a\r90\r\r\r");  // category 3 has no name
  comment.expectCursorAt(22, 4);

  // A category without a name ends the grades even when a later one has one.
  Entry gap("a\r\r", {"Ann Lee"}, "\"Odd\",\"Tests\",\"\",\"Labs\",50,0,50");
  gap.expectCursorAt(22, 4);
  EXPECT_EQ(gap.rig.text(19, 17, 3), "   ");
}

TEST(ReportEntryScreen, EscapeInAGradeOrTheCommentGoesToTheConfirmation) {
  // Escape skips only what follows: Ann keeps comment 2 and the 88 entered before it. Text in the
  // field where Escape is pressed is dropped, so "Half typed" is not saved for Bo.
  Entry entry("a2\r\r88\r" + ESC + "y" + "a\r\r\rHalf typed" + ESC + "y", {"Ann Lee", "Bo Park"});
  EXPECT_EQ(entry.savedSet(),
            expectedSet("Jan 5,1994",
                        Lines{"2"} + reportBlock("Ann Lee", marksOf({2}), {"\"88\",\"\",\"\""}, "") +
                            reportBlock("Bo Park", NO_MARKS, {}, "")));
}

TEST(ReportEntryScreen, AClassWithoutStudentsIsSavedAsCompleteAtOnce) {
  // With a count of 0 the loop over the students is never entered, and the complete set is written
  // without a key being asked for.
  Entry entry("", {});
  EXPECT_EQ(entry.savedSet(), expectedSet("Jan 5,1994", {"0"}));
  EXPECT_EQ(entry.rig.text(7, 20, 23), "Create Progress Reports");
}

// A quick report: student 0, named by the print screens, nothing saved.
struct QuickReport {
  // Only prepares the state; the test calls run itself, so that it can check the returned screen
  // or expect ScriptEnded.
  explicit QuickReport(const std::string& script) {
    rig.disk.put("mrv3.dat", settingsFile());
    loadSettings(rig.files, rig.program.state.settings);
    ProgramState& state = rig.program.state;
    state.classRecord.className = "Math 7";
    // Categories count from 1, so the first name is a filler; the empty last one ends the grades
    // after Homework.
    state.classRecord.categoryName = {"", "Tests", "Homework", ""};
    reportWork(rig.program).quickReport = true;
    state.classRecord.studentName[0] = "Pat Smith";
    reportWork(rig.program).currentStudent = 0;
    writesBefore = rig.disk.writes;
    rig.type(script);
  }
  ScreenId run() { return ReportEntryScreen(rig.program); }
  const StudentReport& student() const { return rig.program.state.reportSet.students[0]; }

  TestRig rig;
  int writesBefore = 0;
};

TEST(QuickReportEntry, ShowsNoCountAndStartsWithTheComments) {
  QuickReport quick("");
  EXPECT_THROW(quick.run(), ScriptEnded);
  const TestRig& rig = quick.rig;
  // "Quick Report" takes the place of the count, with the name still in column 45. The ten blanks
  // after the bracket cover the columns where a set has "(A/R/S)" and its answer.
  EXPECT_EQ(rig.row(16), padded("Math 7", 21) + "Quick Report Student  [" +
                             padded("Pat Smith", 25) + "]" + std::string(10, ' '));
  EXPECT_EQ(rig.colourAt(16, 22), 15);
  EXPECT_EQ(rig.colourAt(16, 35), 7);
  EXPECT_EQ(rig.colourAt(16, 45), 15);
  EXPECT_EQ(rig.text(17, 1, 14), "Comment 1 [  ]");
  EXPECT_EQ(rig.row(19), padded("Homework", 80));
  EXPECT_EQ(rig.row(23), std::string(80, ' '));  // no A/R/S, so no hint
  EXPECT_TRUE(rig.terminal.lastShown().cursorVisible);
  EXPECT_EQ(rig.terminal.lastShown().cursorRow, 17);
  EXPECT_EQ(rig.terminal.lastShown().cursorColumn, 12);
}

TEST(QuickReportEntry, YHandsTheReportToPrintingWithoutSaving) {
  // The script has no status key in front: 3 goes straight into the first comment field.
  QuickReport quick("3\r17\r\r90\r80\r\r\rFine\ry");
  EXPECT_EQ(quick.run(), ScreenId::PrintQuickReport);
  const StudentReport& report = quick.student();
  EXPECT_TRUE(report.commentMark[3]);
  EXPECT_TRUE(report.commentMark[17]);
  EXPECT_EQ(report.grades[1][1], "90");
  EXPECT_EQ(report.grades[1][2], "80");
  EXPECT_EQ(report.additionalComment1, "Fine");
  // The flag must still be set when printing takes over; only giving the report up clears it.
  EXPECT_TRUE(reportWork(quick.rig.program).quickReport);
  EXPECT_EQ(quick.rig.disk.writes, quick.writesBefore);
}

TEST(QuickReportEntry, NStartsAgainWithTheComments) {
  // The n empties the report and asks for the comments again, where the keys run out; that is why
  // run throws instead of returning a screen.
  QuickReport quick("3\r\r90\r" + ESC + "n");  // Escape in a grade: the confirmation
  EXPECT_THROW(quick.run(), ScriptEnded);
  EXPECT_FALSE(quick.student().commentMark[3]);
  EXPECT_EQ(quick.student().grades[1][1], "");
  EXPECT_EQ(quick.rig.text(4, 1, 1), " ");
  EXPECT_EQ(quick.rig.text(16, 45, 9), "Pat Smith");
  EXPECT_EQ(quick.rig.terminal.lastShown().cursorRow, 17);
  EXPECT_EQ(quick.rig.terminal.lastShown().cursorColumn, 12);
}

TEST(QuickReportEntry, EscapeInACommentFieldGivesUp) {
  // Unlike Escape in a grade, this leaves at once: no confirmation is asked, and no further key is
  // needed in the script.
  QuickReport quick("4\r" + ESC);
  EXPECT_EQ(quick.run(), ScreenId::PrintReportSet);
  EXPECT_FALSE(reportWork(quick.rig.program).quickReport);
  EXPECT_EQ(quick.rig.disk.writes, quick.writesBefore);
}

}  // namespace
}  // namespace mrv

namespace mrv {
namespace {

// A decimal mark would join the digits on both sides into another grade:
// it is refused in words and empties the field, and digits wait for
// Backspace; so 7.5 then Enter stores nothing, and 75 stores 75.
TEST(ReportEntryScreen, ADecimalMarkInAGradeEmptiesTheFieldAndSaysWhy) {
  const std::string notice = "Grades are whole numbers from 0 to 125";
  Entry shown("\r\r7.");
  EXPECT_EQ(shown.rig.row(25), notice + std::string(80 - notice.size(), ' '));
  EXPECT_EQ(shown.rig.text(18, 20, 3), "   ");
  EXPECT_EQ(shown.rig.beeps(), 1);
  // The point empties the field and the 5 is refused, so the Enter after it meets an empty slot
  // and ends category 1. That is why 75 is found in slot 1 of category 2. The following Enters end
  // that category and leave the text empty.
  Entry typed("\r\r" "7.5\r" "75\r\r" "\r" "y");
  EXPECT_EQ(typed.rig.beeps(), 2);  // the point, and the 5 after it
  EXPECT_EQ(typed.student(1).grades[1][1], "");
  EXPECT_EQ(typed.student(1).grades[2][1], "75");
  EXPECT_EQ(typed.rig.row(25), std::string(80, ' '));
}

}  // namespace
}  // namespace mrv
