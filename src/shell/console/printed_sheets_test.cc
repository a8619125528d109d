/*
 * Runs a table of printer texts through printedSheets() and compares the sheets, line by line,
 * with those expected. The cases cover form feeds, overflow in both directions and the decoding of
 * bytes.
 */
#include "shell/console/printed_sheets.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(PrintedSheets, FormFeedsLineEndsAndOverflow) {
  struct Case {
    // A hex escape takes in every hex digit after it, so the case with \xff splits its literal to
    // keep the b a letter. The \xc3 there is followed by a line end, which must still count after
    // the replacement character.
    std::string text;
    int linesPerSheet;
    std::vector<Sheet> sheets;
    const char* why;
  } cases[] = {
      {"a\nb\n\f\n",
       10,
       {{U"a", U"b"}},
       "the line end after the last form feed makes no empty sheet"},
      {"a\n\f\nb\n\f\n",
       10,
       {{U"a"}, {U"b"}},
       "nor does the one after a form feed begin the next sheet"},
      {"a\n\nb\f",
       10,
       {{U"a", U"", U"b"}},
       "empty lines stay, and a line cut short by F10 is printed"},
      {"a\nb\nc\nd\ne\n\f\n",
       2,
       {{U"a", U"b"}, {U"c", U"d"}, {U"e"}},
       "a long listing goes on to the next sheets"},
      {"a\nb\n\f\n", 2, {{U"a", U"b"}}, "a page that fills its sheet exactly takes one sheet"},
      {"x\n", 10, {{U"x"}}, "output without a form feed is still printed"},
      {"\xc3\xa9\xe2\x95\x94\n\f", 10, {{U"\u00e9\u2554"}}, "UTF-8 characters are one column each"},
      {"a\xff"
       "b\xc3\n\f",
       10,
       {{U"a\uFFFDb\uFFFD"}},
       "bytes that are not UTF-8 are shown as such"},
      {std::string(81, 'x') + "\n\f",
       10,
       {{std::u32string(80, U'x'), U"x"}},
       "the 81st column goes on to the next line"},
      {std::string(80, 'x') + "\n\f", 10, {{std::u32string(80, U'x')}}, "80 columns fit"},
  };
  for (const Case& c : cases) EXPECT_EQ(printedSheets(c.text, c.linesPerSheet), c.sheets) << c.why;
}

}  // namespace
}  // namespace mrv
