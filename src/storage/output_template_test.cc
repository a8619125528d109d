/*
 * Checks formatWithTemplate twice: against a table of templates, values and expected texts, and
 * then for whole lines being as long as their templates. The longer templates are constants, some
 * of them used by both tests, so a changed width must be carried into the blank counts of the
 * table and into the lengths of the second test. Padding in the long expected texts is written
 * with blanks(), so that a field's width can be added up.
 */
#include "storage/output_template.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

std::string blanks(size_t n) { return std::string(n, ' '); }

struct TemplateCase {
  std::string templateText;
  // TemplateValue's constructors are implicit, so {5, "Smith, Anna"} becomes a number and then a
  // text; a float is widened to double before it is formatted.
  std::vector<TemplateValue> values;
  std::string expected;
};

const std::string COMMENTS_ON_SCREEN =
    "## \\                                 \\  ## \\                                 \\";
// Both backslashes count towards a field's width: the left name has 25 places, the right one 26.
const std::string STUDENT_LIST = "  ##  \\                       \\     ##  \\                        \\";
const std::string PRINTED_COMMENTS =
    "!## \\                                 \\ !## \\                                 \\";
const std::string DELETED_LEFT = "##.   *DELETED*                         ";
const std::string DELETED_RIGHT = "##.   *DELETED*                      ";
// 6 places before the name, 25 for it and 9 blanks make 40, the length of DELETED_LEFT, so either
// row fills the same column.
const std::string NAME_LEFT = "##.   \\                       \\         ";

TEST(FormatWithTemplate, FillsEveryKindOfField) {
  const std::string name30 = "Abcdefghijklmnopqrstuvwxyz1234";
  const std::string comment35 = "Needs to complete homework on time.";
  // The table puts comment35 into 35-place fields with no padding after it, so another length
  // would make those rows fail for the wrong reason.
  ASSERT_EQ(comment35.size(), 35u);
  // A number too wide for its field is printed in full behind a "%", and rounding comes first:
  // 999.96 becomes 1000.0, which no longer fits "##.#". A minus sign takes one of the "#" places,
  // and it is dropped when the value rounds to zero, as -0.01 does. An empty text still fills its
  // field with blanks, for "!" as well.
  const std::vector<TemplateCase> cases = {
      // Half away from zero at the decimal place, not to the nearest even.
      {"Average: ###.#", {84.25}, "Average:  84.3"},
      {"Average: ###.#", {84.75}, "Average:  84.8"},
      {"Average: ###.#", {0}, "Average:   0.0"},
      {"Average: ###.#", {0.5}, "Average:   0.5"},
      {"Average: ###.#", {100}, "Average: 100.0"},
      {"Average: ###.#", {87.5}, "Average:  87.5"},
      {"Average: ###.#", {253.0f / 3.0f}, "Average:  84.3"},
      {"Average: ###.#", {99.96f}, "Average: 100.0"},
      // A double just below a decimal half still rounds up: 16 digits first.
      {"#.#", {0.15}, "0.2"},
      {"#.##", {1.005}, "1.01"},
      {"WEIGHTED AVERAGE: ###.#", {72.04999f}, "WEIGHTED AVERAGE:  72.0"},
      {"AVERAGE: ###.#", {3}, "AVERAGE:   3.0"},
      {"(###%):", {40}, "( 40%):"},
      {"(###%):", {100}, "(100%):"},
      {"(###%):", {33.5f}, "( 34%):"},
      {"##", {123}, "%123"},
      {"##.#", {999.96}, "%1000.0"},
      {"###.#", {-2.25}, " -2.3"},
      {"#.#", {-0.01}, "0.0"},
      // Only the fields' values are given; the rest is literal.
      {DELETED_LEFT, {7}, " 7.   *DELETED*" + blanks(25)},
      {DELETED_RIGHT, {36}, "36.   *DELETED*" + blanks(22)},
      {NAME_LEFT, {5, "Smith, Anna"}, " 5.   Smith, Anna" + blanks(14) + blanks(9)},
      {"##.   \\                       \\", {12, name30}, "12.   " + name30.substr(0, 25)},
      {STUDENT_LIST,
       {1, name30, 19, ""},
       "   1  " + name30.substr(0, 25) + blanks(5) + "19  " + blanks(26)},
      {PRINTED_COMMENTS,
       {"*", 3, comment35, "", 17, "Talks"},
       "* 3 " + comment35 + " " + " 17 " + "Talks" + blanks(30)},
      {COMMENTS_ON_SCREEN,
       {14, "Expresses ideas clearly", 28, comment35 + "xyz"},
       "14 Expresses ideas clearly" + blanks(12) + "  28 " + comment35},
      {" ## \\                                  \\ ## \\                                 \\",
       {1, "A", 15, "B"},
       "  1 A" + blanks(35) + " 15 B" + blanks(34)},
      // Fewer values: the literals after the last used field, then stop.
      {"(###%): ##", {50}, "( 50%): "},
      {"Total ##", {}, "Total "},
      {"no fields", {}, "no fields"},
      // A lone backslash is a literal.
      {"a\\b ##", {2}, "a\\b  2"},
  };
  for (const TemplateCase& c : cases)
    EXPECT_EQ(formatWithTemplate(c.templateText, c.values), c.expected)
        << "template \"" << c.templateText << "\"";
}

TEST(FormatWithTemplate, FullLinesAreAsLongAsTheirTemplates) {
  const std::string comment35(35, 'c');
  EXPECT_EQ(formatWithTemplate(COMMENTS_ON_SCREEN, {1, comment35, 15, ""}).size(),
            COMMENTS_ON_SCREEN.size());
  // 6 + 25 + 5 + 4 + 26: the empty name is padded like any other.
  EXPECT_EQ(formatWithTemplate(STUDENT_LIST, {1, "", 19, ""}).size(), 66u);
  EXPECT_EQ(formatWithTemplate(PRINTED_COMMENTS, {"*", 3, comment35, "", 17, ""}).size(), 79u);
  EXPECT_EQ(formatWithTemplate(DELETED_LEFT, {7}).size(), 40u);
}

}  // namespace
}  // namespace mrv
