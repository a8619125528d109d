/*
 * Checks the printed page line by line against text built here, with a capturing printer port in
 * place of a real one. PageRig loads a fixture set into a program's memory and prints it; the
 * tests then compare the page, or a slice of it, with what the helpers rebuild. The slices rest on
 * fixed positions: the head fills indexes 0 to 37, the grade block starts at 38 and the tail's 18
 * entries follow. The last two tests bring in printer faults and F10.
 */
#include "report_printing/report_page.h"

#include <gtest/gtest.h>

#include <array>

#include "testing/print_test_fixture.h"

namespace mrv {
namespace {

struct PageRig {
  TestRig rig;
  // The names are set after the fixture is in memory. A test that needs other settings changes the
  // state between building the rig and calling print().
  explicit PageRig(const FixtureSet& set) {
    putInMemory(set, rig.program.state);
    rig.program.state.settings.schoolName = "Lakeside High School";
    rig.program.state.settings.teacherName = "Mrs. Dana Whitfield";
  }
  // Fits only a page printed to its end, so the F10 test calls printStudentReport itself. The
  // lines come from all the port has captured, hence a new rig for each page.
  std::vector<std::string> print(int student = 1) {
    EXPECT_EQ(printStudentReport(rig.program, student), PageOutcome::Printed);
    return printedLines(rig.printerPort.output);
  }
};

// One student whose grades all go to the first category; the other categories get none. An empty
// list gives a student without grades.
FixtureSet gradesOnly(std::vector<std::string> grades) {
  FixtureSet set;
  set.students = {{.name = "Robin Ashdown", .grades = {grades}}};
  return set;
}

// A half is the mark, the number right-aligned in two places, a blank and the text cut or padded
// to 35 characters, 39 in all. For k = 1 the left half has " 1" after its mark and the right half
// "15".
std::string commentRow(bool leftMarked, int k, bool rightMarked) {
  auto half = [](bool marked, int number) {
    std::string text = commentText(number);
    text.resize(35, ' ');
    std::string digits = std::to_string(number);
    if (digits.size() < 2) digits = " " + digits;
    return std::string(marked ? "*" : " ") + digits + " " + text;
  };
  return half(leftMarked, k) + " " + half(rightMarked, k + 14);
}

// The shape of the page tail, which follows every grade block; the text
// lines of the settings, when set, stand on its lines 11 to 13.
std::vector<std::string> tailLines(const std::string& telephone,
                                   const std::array<std::string, 3>& textLines = {}) {
  // 17 lines and the form feed make 18 entries. An empty telephone or text line leaves an empty
  // string, so the count stays the same.
  return {"",
          at(5, "Upon request, the teacher will be glad to give more information."),
          telephone.empty() ? "" : at(5, "The teacher may be reached at " + telephone),
          "",
          "Comment/Response :" + std::string(60, '_'),
          "",
          std::string(78, '_'),
          "",
          std::string(78, '_'),
          "", textLines[0], textLines[1], textLines[2], "",
          at(40, "Signature __________________________"),
          "",
          at(40, "     Date __________________________"),
          "\f"};
}

// Pins down each line of the page for a class with one category, from the school name to the form
// feed. The average is (85 + 90 + 77 + 92) / 4 = 344 / 4 = 86.0, and two empty lines fill up the
// grade block.
TEST(ReportPage, WholePageWithOneCategory) {
  FixtureSet set = gradesOnly({"85", "90", "77", "92"});
  set.students[0].comments = {1, 15, 28};
  set.students[0].comment1 = "Robin has worked hard this term.";
  PageRig page(set);
  std::vector<std::string> expected = {
      at(30, "Lakeside High School"),
      at(30, std::string(20, '_')),
      "",
      at(32, "PROGRESS REPORT"),
      "",
      "",
      at(5, "STUDENT :  Robin Ashdown"),
      "",
      placed({{5, "SUBJECT :  Science 7B"}, {60, "DATE :  Dec 17,1993"}}),
      placed({{5, "TEACHER :  Mrs. Dana Whitfield"}, {51, "ACADEMIC YEAR :  1993-1994"}}),
      "",
      "",
      at(5, "The following is a detailed analysis of this student's performance."),
      "",
      at(25, "COMMENTS FOR PROGRESS REPORT"),
      ""};
  for (int k = 1; k <= 14; ++k) expected.push_back(commentRow(k == 1, k, k == 1 || k == 14));
  for (const std::string& line :
       {std::string(""), std::string(" An asterisk (*) indicates comments selected by the teacher."),
        std::string(""), at(26, "ADDITIONAL TEACHER COMMENT : "), std::string(""),
        std::string("1.Robin has worked hard this term."), std::string(""), std::string("")})
    expected.push_back(line);
  expected.push_back(placed(
      {{1, "GRADES"}, {20, "85"}, {26, "90"}, {32, "77"}, {38, "92"}, {66, "Average:  86.0"}}));
  expected.push_back("");
  expected.push_back("");
  for (const std::string& line : tailLines("555-0142")) expected.push_back(line);

  EXPECT_EQ(page.print(), expected);
  EXPECT_EQ(expected.size(), 59u);  // 58 lines, then the form feed's line
  EXPECT_EQ(page.rig.printerPort.output.substr(page.rig.printerPort.output.size() - 2), "\f\n");
}

// Lines 39 on: the grade block, then the tail.
std::vector<std::string> gradeBlock(const std::vector<std::string>& page, size_t lines) {
  return std::vector<std::string>(page.begin() + 38, page.begin() + 38 + static_cast<long>(lines));
}

// 80, 85, 86, 86 gives 337 / 4 = 84.25, printed as 84.3. Weighted 50/30/20 with 90 and 70 it
// becomes 42.125 + 27 + 14 = 83.125, printed as 83.1; 60/40 of 70 and 97.5 is 42 + 39 = 81.0. A
// grade typed as 080 is printed that way and counts as 80.
TEST(ReportPage, GradeBlockForEachCaseOfCategoriesInUse) {
  struct Case {
    const char* what;
    std::vector<std::string> categories;
    std::vector<int> weights;
    std::vector<std::vector<std::string>> grades;
    std::vector<std::string> block;
    // Skip leaves blank slots out of the divisor: 90, blank, 70 gives 160 / 2 = 80.0. Zero counts
    // a blank before the last grade: 90, 80, blank, 70 gives 240 / 4 = 60.0. In the weighted
    // average Skip divides by the weights of the graded categories, so 80 at 50 and a typed 0 at
    // 20 give 4000 / 70 = 57.1. Under Zero, 85 at 50 comes to 42.5 when the other two have no
    // grades.
    BlankGrades rule = BlankGrades::Skip;
  } cases[] = {
      {"an exact half rounds up",
       {"GRADES", "", ""},
       {100, 0, 0},
       {{"80", "85", "86", "86"}},
       {placed({{1, "GRADES"}, {20, "80"}, {26, "85"}, {32, "86"}, {38, "86"},
                {66, "Average:  84.3"}}),
        "", ""}},
      {"three categories weighted 50/30/20",
       {"TESTS", "QUIZZES", "LABS"},
       {50, 30, 20},
       {{"80", "85", "86", "86"}, {"90"}, {"60", "080"}},
       {placed({{1, "TESTS"}, {12, "( 50%):"}, {20, "80"}, {26, "85"}, {32, "86"}, {38, "86"},
                {66, "Average:  84.3"}}),
        placed({{1, "QUIZZES"}, {12, "( 30%):"}, {20, "90"}, {66, "Average:  90.0"}}),
        placed({{1, "LABS"}, {12, "( 20%):"}, {20, "60"}, {26, "080"}, {66, "Average:  70.0"}}),
        at(57, "WEIGHTED AVERAGE:  83.1")}},
      {"two categories weighted 60/40",
       {"TESTS", "HOMEWORK", ""},
       {60, 40, 0},
       {{"70"}, {"100", "95"}},
       {placed({{1, "TESTS"}, {12, "( 60%):"}, {20, "70"}, {66, "Average:  70.0"}}),
        placed({{1, "HOMEWORK"}, {12, "( 40%):"}, {20, "100"}, {26, "95"},
                {66, "Average:  97.5"}}),
        at(57, "WEIGHTED AVERAGE:  81.0")}},
      {"no category in use", {"", "", ""}, {0, 0, 0}, {}, {"", "", ""}},
      {"an unnamed category ends the block",
       {"GRADES", "", "LABS"},
       {100, 0, 0},
       {{"90"}, {}, {"50"}},
       {placed({{1, "GRADES"}, {20, "90"}, {66, "Average:  90.0"}}), "", ""}},
      {"blank-grades = zero: an empty slot counts as a slot",
       {"GRADES", "", ""},
       {100, 0, 0},
       {{"90", "80", "", "70"}},
       {placed({{1, "GRADES"}, {20, "90"}, {26, "80"}, {38, "70"}, {66, "Average:  60.0"}}),
        "", ""},
       BlankGrades::Zero},
      {"blank-grades = zero: a category without grades",
       {"GRADES", "", ""},
       {100, 0, 0},
       {},
       {placed({{1, "GRADES"}, {66, "Average:   0.0"}}), "", ""},
       BlankGrades::Zero},
      {"blank-grades = zero: ungraded categories weigh in as 0",
       {"Tests", "Homework", "Oral work"},
       {50, 30, 20},
       {{"80", "90"}},
       {placed({{1, "Tests"}, {12, "( 50%):"}, {20, "80"}, {26, "90"}, {66, "Average:  85.0"}}),
        placed({{1, "Homework"}, {12, "( 30%):"}, {66, "Average:   0.0"}}),
        placed({{1, "Oral work"}, {12, "( 20%):"}, {66, "Average:   0.0"}}),
        at(57, "WEIGHTED AVERAGE:  42.5")},
       BlankGrades::Zero},
      {"an empty slot is left out",
       {"GRADES", "", ""},
       {100, 0, 0},
       {{"90", "", "70"}},
       {placed({{1, "GRADES"}, {20, "90"}, {32, "70"}, {66, "Average:  80.0"}}), "", ""}},
      {"a category without grades says so",
       {"GRADES", "", ""},
       {100, 0, 0},
       {},
       {placed({{1, "GRADES"}, {66, "no grades"}}), "", ""}},
      {"ungraded categories are left out of the weighted average",
       {"Tests", "Homework", "Oral work"},
       {50, 30, 20},
       {{"80", "90"}},
       {placed({{1, "Tests"}, {12, "( 50%):"}, {20, "80"}, {26, "90"}, {66, "Average:  85.0"}}),
        placed({{1, "Homework"}, {12, "( 30%):"}, {66, "no grades"}}),
        placed({{1, "Oral work"}, {12, "( 20%):"}, {66, "no grades"}}),
        at(57, "WEIGHTED AVERAGE:  85.0")},
       BlankGrades::Skip},
      {"the weights of the graded categories only, and a typed 0 counts",
       {"Tests", "Homework", "Oral work"},
       {50, 30, 20},
       {{"80"}, {}, {"0"}},
       {placed({{1, "Tests"}, {12, "( 50%):"}, {20, "80"}, {66, "Average:  80.0"}}),
        placed({{1, "Homework"}, {12, "( 30%):"}, {66, "no grades"}}),
        placed({{1, "Oral work"}, {12, "( 20%):"}, {20, "0"}, {66, "Average:   0.0"}}),
        at(57, "WEIGHTED AVERAGE:  57.1")}},
      {"no grade at all",
       {"TESTS", "HOMEWORK", ""},
       {60, 40, 0},
       {},
       {placed({{1, "TESTS"}, {12, "( 60%):"}, {66, "no grades"}}),
        placed({{1, "HOMEWORK"}, {12, "( 40%):"}, {66, "no grades"}}),
        at(57, "WEIGHTED AVERAGE: none")}},
  };
  for (const Case& c : cases) {
    FixtureSet set;
    set.categories = c.categories;
    set.weights = c.weights;
    set.students = {{.name = "Robin Ashdown", .grades = c.grades}};
    PageRig page(set);
    page.rig.program.state.blankGrades = c.rule;
    std::vector<std::string> lines = page.print();
    EXPECT_EQ(gradeBlock(lines, c.block.size()), c.block) << c.what;
    EXPECT_EQ(lines[38 + c.block.size() + 1],
              at(5, "Upon request, the teacher will be glad to give more information."))
        << c.what;
    // Head, block and the tail's 18 entries make 59 or 60. An extra or lost line further down
    // would slip past the comparisons above.
    EXPECT_EQ(lines.size(), 38 + c.block.size() + 18) << c.what;
  }
}

// Follows the page from the grade block to the form feed, so a text line that moved the signature
// would show. The weighted averages are 54 + 32 = 86.0 for 60/40 and 45 + 24 + 14 = 83.0 for
// 50/30/20.
TEST(ReportPage, CategoryWeightsAndTextLinesInTheTail) {
  struct Case {
    const char* why;
    std::vector<std::string> categories;
    std::vector<int> weights;
    std::array<std::string, 3> textLines;
    std::vector<std::string> block;
  } cases[] = {
      {"a lone category shows no weight, and empty text lines leave the tail as it was",
       {"GRADES", "", ""}, {100, 0, 0}, {},
       {placed({{1, "GRADES"}, {20, "90"}, {66, "Average:  90.0"}}), "", ""}},
      {"a lone category keeps its line when the text lines are printed",
       {"GRADES", "", ""}, {100, 0, 0}, {"Open house on May 3.", "Room 12", "Thank you!"},
       {placed({{1, "GRADES"}, {20, "90"}, {66, "Average:  90.0"}}), "", ""}},
      {"with two categories the first carries its weight too",
       {"TESTS", "HOMEWORK", ""}, {60, 40, 0}, {"Open house on May 3.", "", ""},
       {placed({{1, "TESTS"}, {12, "( 60%):"}, {20, "90"}, {66, "Average:  90.0"}}),
        placed({{1, "HOMEWORK"}, {12, "( 40%):"}, {20, "80"}, {66, "Average:  80.0"}}),
        at(57, "WEIGHTED AVERAGE:  86.0")}},
      {"three categories, and a text line keeps its own place when the one before is empty",
       {"TESTS", "QUIZZES", "LABS"}, {50, 30, 20}, {"", std::string(78, 'x'), ""},
       {placed({{1, "TESTS"}, {12, "( 50%):"}, {20, "90"}, {66, "Average:  90.0"}}),
        placed({{1, "QUIZZES"}, {12, "( 30%):"}, {20, "80"}, {66, "Average:  80.0"}}),
        placed({{1, "LABS"}, {12, "( 20%):"}, {20, "70"}, {66, "Average:  70.0"}}),
        at(57, "WEIGHTED AVERAGE:  83.0")}},
  };
  for (const Case& c : cases) {
    FixtureSet set;
    set.categories = c.categories;
    set.weights = c.weights;
    // The same three grades go into each case, so where only the first category is named, the 80
    // and the 70 must stay off the page.
    set.students = {{.name = "Robin Ashdown", .grades = {{"90"}, {"80"}, {"70"}}}};
    PageRig page(set);
    for (int i = 1; i <= 3; ++i) page.rig.program.state.settings.textLines[i] = c.textLines[i - 1];
    std::vector<std::string> lines = page.print();
    std::vector<std::string> expected = c.block;
    for (const std::string& line : tailLines("555-0142", c.textLines)) expected.push_back(line);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 38, lines.end()), expected) << c.why;
    EXPECT_EQ(lines.size(), c.categories[2].empty() ? 59u : 60u) << c.why;
  }
}

TEST(ReportPage, EveryCommentSelected) {
  FixtureSet set = gradesOnly({});
  for (int k = 1; k <= 28; ++k) set.students[0].comments.push_back(k);
  PageRig page(set);
  std::vector<std::string> lines = page.print();
  // Sixteen head lines come before the comments, so row k is at index 15 + k.
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(lines[15 + k], commentRow(true, k, true));
}

TEST(ReportPage, EmptyTelephoneKeepsThePageLength) {
  FixtureSet set = gradesOnly({"90"});
  set.telephone = "";
  PageRig page(set);
  std::vector<std::string> lines = page.print();
  ASSERT_EQ(lines.size(), 59u);
  // Index 41 is 38 for the head plus the three lines of the block.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 41, lines.end()), tailLines(""));
}

// 30 characters start at (80 - 30) / 2 = 25. An empty name gives column 40, which leaves 39 blanks
// on both lines.
TEST(ReportPage, SchoolNameIsCentred) {
  struct Case {
    std::string school;
    std::string line1;
    std::string line2;
  } cases[] = {
      {"Northern Valley Regional Schoo", at(25, "Northern Valley Regional Schoo"),
       at(25, std::string(30, '_'))},
      {"", std::string(39, ' '), std::string(39, ' ')},
  };
  for (const Case& c : cases) {
    PageRig page(gradesOnly({}));
    page.rig.program.state.settings.schoolName = c.school;
    std::vector<std::string> lines = page.print();
    EXPECT_EQ(lines[0], c.line1) << c.school;
    EXPECT_EQ(lines[1], c.line2) << c.school;
  }
}

// The fixture's own student is number 1, so slot 0 is written straight into the state. Comment 3
// shows in row 3, at index 18, and the grade goes in as category 1, slot 1.
TEST(ReportPage, QuickReportStudentIsSlotZero) {
  PageRig page(gradesOnly({}));
  ProgramState& state = page.rig.program.state;
  state.classRecord.studentName[0] = "Pat Smith";
  state.reportSet.students[0].commentMark[3] = true;
  state.reportSet.students[0].grades[1][1] = "90";
  std::vector<std::string> lines = page.print(0);
  EXPECT_EQ(lines[6], at(5, "STUDENT :  Pat Smith"));
  EXPECT_EQ(lines[18].substr(0, 4), "* 3 ");
  EXPECT_EQ(lines[38], placed({{1, "GRADES"}, {20, "90"}, {66, "Average:  90.0"}}));
}

// A page printed with faults must come out the same, byte for byte, as one without: a step lost or
// sent twice would differ. (85 + 90) / 2 = 87.5 makes the average a text that can be picked out as
// a step.
TEST(ReportPage, PrinterFaultsResendTheFailedStepOnly) {
  FixtureSet set;
  set.categories = {"TESTS", "LABS", ""};
  set.weights = {50, 50, 0};
  set.students = {{.name = "Robin Ashdown", .grades = {{"85", "90"}, {"70"}}}};
  PageRig clean(set);
  clean.print();

  PageRig faulty(set);
  // Each fails twice; the last two are one step after the other.
  for (const char* step : {"PROGRESS REPORT", "Average:  87.5", "LABS"})
    faulty.rig.printerPort.failWhereSent(step, 27, 2);
  // Three steps failing twice make six failures; each beeps once and takes one key, which uses up
  // the six typed here.
  faulty.rig.type("abcdef");
  faulty.print();
  EXPECT_EQ(faulty.rig.printerPort.output, clean.rig.printerPort.output);
  EXPECT_EQ(faulty.rig.beeps(), 6);
  EXPECT_EQ(faulty.rig.terminal.keysLeft(), 0u);
}

// On this page F10 may cut a grade line in two: the 90 goes out, then the 77 and the average are
// dropped and the form feed follows at once.
TEST(ReportPage, F10EndsThePageAfterTheStepUnderWay) {
  PageRig page(gradesOnly({"85", "90", "77"}));
  CapturePrinter& port = page.rig.printerPort;
  port.afterSend = [&] {
    if (port.output.ends_with("90")) page.rig.terminal.pressWhilePrinting(keys::F10);
  };
  EXPECT_EQ(printStudentReport(page.rig.program, 1), PageOutcome::Cancelled);
  std::vector<std::string> lines = printedLines(port.output);
  // 38 head lines and the broken grade line, which has the form feed at its end.
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[38], placed({{1, "GRADES"}, {20, "85"}, {26, "90"}}) + "\f");
  EXPECT_TRUE(port.output.ends_with("90\f\n"));
  // F10 is an ordinary key again.
  page.rig.press(keys::F10);
  // If the key were still taken as a cancel, readKey() would not return it.
  EXPECT_EQ(page.rig.console.readKey(), keys::F10);
}

}  // namespace
}  // namespace mrv
