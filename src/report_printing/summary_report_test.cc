/*
 * Checks the class summary as captured from the printer port: the blocks of different students,
 * the category lines in their variants, a cancel with F10 and a full class. The head fills indexes
 * 0 to 5, so the first student's name is at 6 and the rest of that block starts at 7.
 * printSummaryOf serves the tests that print to the end; the F10 test calls printSummary itself.
 */
#include "report_printing/summary_report.h"

#include <gtest/gtest.h>

#include "testing/print_test_fixture.h"

namespace mrv {
namespace {

// The rig comes from the caller, who can set the blank-grade rule before the run and count form
// feeds after it.
std::vector<std::string> printSummaryOf(const FixtureSet& set, TestRig& rig) {
  putInMemory(set, rig.program.state);
  rig.program.state.settings.teacherName = "Mrs. Dana Whitfield";
  EXPECT_EQ(printSummary(rig.program), PageOutcome::Printed);
  return printedLines(rig.printerPort.output);
}

TEST(Summary, HeadAndTheBlocksOfOneCategoryClass) {
  FixtureSet set;
  set.students = {
      {.name = "Alex Brandt", .status = "R"},
      {.name = "Casey Dunmore", .grades = {{"85", "90", "77", "92"}}},
      {.name = "Jordan Ellery",
       .comments = {2, 28},
       .grades = {{"100"}},
       .comment1 = "Reads widely.",
       .comment2 = "Kept from an older file."},
  };
  TestRig rig;
  const std::vector<std::string> expected = {
      at(30, "PROGRESS REPORT SUMMARY"),
      "",
      placed({{5, "TEACHER :Mrs. Dana Whitfield"}, {55, "   DATE :Dec 17,1993"}}),
      placed({{5, "SUBJECT :Science 7B"}, {49, "ACADEMIC YEAR :1993-1994"}}),
      "",
      "",
      "Alex Brandt",
      at(3, "No report for this student"),
      "",
      "",
      "Casey Dunmore",
      placed({{3, "GRADES"}, {16, "85"}, {22, "90"}, {28, "77"}, {34, "92"},
              {63, "AVERAGE:  86.0"}}),
      at(3, "NO TEACHER COMMENT 1"),
      at(3, "NO TEACHER COMMENT 2"),
      "",
      "",
      "Jordan Ellery",
      at(3, commentText(2)),
      at(3, commentText(28)),
      placed({{3, "GRADES"}, {16, "100"}, {63, "AVERAGE: 100.0"}}),
      at(3, "Reads widely."),
      at(3, "Kept from an older file."),
      "",
      "",
      "\f",
  };
  EXPECT_EQ(printSummaryOf(set, rig), expected);
  EXPECT_EQ(rig.printerPort.formFeeds(), 1);
}

// 337 / 4 = 84.25 prints as 84.3 and weighs in as 42.125 + 27 + 14 = 83.125. With two categories
// ungraded, Skip leaves 85 * 50 / 50 = 85.0. Under Zero the blank between 80 and 90 counts: 170 /
// 3 = 56.7, and half of that is 28.3, as the other two add 0.
TEST(Summary, CategoryLinesAndWeightedAverage) {
  struct Case {
    const char* what;
    std::vector<std::string> categories;
    std::vector<int> weights;
    std::vector<std::vector<std::string>> grades;
    // The lines right after the name, not the whole block. Where "NO TEACHER COMMENT 1" ends the
    // list, it shows that no further category line or weighted average came before it.
    std::vector<std::string> lines;
    BlankGrades rule = BlankGrades::Skip;
  } cases[] = {
      {"three categories",
       {"TESTS", "QUIZZES", "LABS"},
       {50, 30, 20},
       {{"80", "85", "86", "86"}, {"90"}, {"70"}},
       {placed({{3, "TESTS"}, {16, "80"}, {22, "85"}, {28, "86"}, {34, "86"},
                {63, "AVERAGE:  84.3"}}),
        placed({{3, "QUIZZES"}, {16, "90"}, {63, "AVERAGE:  90.0"}}),
        placed({{3, "LABS"}, {16, "70"}, {63, "AVERAGE:  70.0"}}),
        at(54, "WEIGHTED AVERAGE:  83.1")}},
      {"no category in use",
       {"", "", ""},
       {0, 0, 0},
       {},
       {at(63, "AVERAGE:   0.0"), at(3, "NO TEACHER COMMENT 1")}},
      {"an unnamed second category hides the third",
       {"GRADES", "", "LABS"},
       {100, 0, 0},
       {{"90"}, {}, {"50"}},
       {placed({{3, "GRADES"}, {16, "90"}, {63, "AVERAGE:  90.0"}}),
        at(3, "NO TEACHER COMMENT 1")}},
      {"a named second category after an unnamed first",
       {"", "QUIZZES", ""},
       {0, 100, 0},
       {{}, {"90"}},
       {at(63, "AVERAGE:   0.0"),
        placed({{3, "QUIZZES"}, {16, "90"}, {63, "AVERAGE:  90.0"}}),
        at(54, "WEIGHTED AVERAGE:  90.0"), at(3, "NO TEACHER COMMENT 1")}},
      {"ungraded categories say so and are left out",
       {"Tests", "Homework", "Oral work"},
       {50, 30, 20},
       {{"80", "90"}},
       {placed({{3, "Tests"}, {16, "80"}, {22, "90"}, {63, "AVERAGE:  85.0"}}),
        placed({{3, "Homework"}, {63, "no grades"}}), placed({{3, "Oral work"}, {63, "no grades"}}),
        at(54, "WEIGHTED AVERAGE:  85.0")}},
      {"no grade at all", {"Tests", "Homework", ""}, {50, 50, 0}, {},
       {placed({{3, "Tests"}, {63, "no grades"}}), placed({{3, "Homework"}, {63, "no grades"}}),
        at(54, "WEIGHTED AVERAGE: none")}},
      {"blank-grades = zero counts them as 0",
       {"Tests", "Homework", "Oral work"},
       {50, 30, 20},
       {{"80", "", "90"}},
       {placed({{3, "Tests"}, {16, "80"}, {28, "90"}, {63, "AVERAGE:  56.7"}}),
        placed({{3, "Homework"}, {63, "AVERAGE:   0.0"}}),
        placed({{3, "Oral work"}, {63, "AVERAGE:   0.0"}}), at(54, "WEIGHTED AVERAGE:  28.3")},
       BlankGrades::Zero},
  };
  for (const Case& c : cases) {
    FixtureSet set;
    set.categories = c.categories;
    set.weights = c.weights;
    set.students = {{.name = "Casey Dunmore", .grades = c.grades}};
    TestRig rig;
    rig.program.state.blankGrades = c.rule;
    std::vector<std::string> lines = printSummaryOf(set, rig);
    // Six head lines and the name come first. The test must stop here when the output is too
    // short, or the range below would pass its end.
    ASSERT_GE(lines.size(), 7 + c.lines.size()) << c.what;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 7 +
                                                             static_cast<long>(c.lines.size())),
              c.lines)
        << c.what;
  }
}

TEST(Summary, F10DuringACategoryLineLetsTheLineFinish) {
  FixtureSet set;
  set.students = {{.name = "Casey Dunmore", .grades = {{"85", "90", "77", "92"}}},
                  {.name = "Jordan Ellery", .grades = {{"100"}}}};
  TestRig rig;
  putInMemory(set, rig.program.state);
  CapturePrinter& port = rig.printerPort;
  // The output keeps "GRADES" once it is printed, so without the flag F10 would be pressed again
  // after each later step.
  bool pressed = false;
  port.afterSend = [&] {
    if (!pressed && port.output.find("GRADES") != std::string::npos) {
      rig.terminal.pressWhilePrinting(keys::F10);
      pressed = true;
    }
  };
  EXPECT_EQ(printSummary(rig.program), PageOutcome::Cancelled);
  const std::string gradeLine = placed({{3, "GRADES"}, {16, "85"}, {22, "90"}, {28, "77"},
                                        {34, "92"}, {63, "AVERAGE:  86.0"}});
  // The line under way goes out whole with its average, then the form feed; neither the comment
  // lines nor the second student follow.
  EXPECT_TRUE(port.output.ends_with("Casey Dunmore\n" + gradeLine + "\n\f\n")) << port.output;
}

// Whole classes run on continuous paper: one form feed, at the end.
TEST(Summary, FullClassHasNoPageBreaks) {
  FixtureSet set;
  for (int i = 1; i <= 36; ++i)
    set.students.push_back({.name = "Student " + std::to_string(i),
                            .comments = {1, 2, 3, 4, 5, 6},
                            .grades = {{"90"}}});
  TestRig rig;
  std::vector<std::string> lines = printSummaryOf(set, rig);
  // Six head lines, 12 lines a student and the form feed: 6 + 432 + 1 = 439. The 12 are the name,
  // six comments, one category line, two additional comments and two blanks.
  EXPECT_EQ(lines.size(), 6 + 36 * 12 + 1u);
  EXPECT_EQ(rig.printerPort.formFeeds(), 1);
  EXPECT_EQ(lines.back(), "\f");
}

}  // namespace
}  // namespace mrv
