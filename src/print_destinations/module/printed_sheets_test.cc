#include "print_destinations/module/printed_sheets.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct SheetsCase {
  std::string text;
  int linesPerSheet;
  std::vector<Sheet> sheets;
};

TEST(PrintedSheets, FormFeedsLineEndsAndOverflow) {
  const std::string bad = std::string("a\xff") + "b\xc3\n\f";  // 0xff, and a cut-off sequence
  const std::vector<SheetsCase> cases = {
      // The line end after the last form feed makes no empty sheet, nor does
      // the one after a form feed begin the next sheet with an empty line.
      {"a\nb\n\f\n", 10, {{U"a", U"b"}}},
      {"a\n\f\nb\n\f\n", 10, {{U"a"}, {U"b"}}},
      // Empty lines stay, and a line cut short by F10 is printed.
      {"a\n\nb\f", 10, {{U"a", U"", U"b"}}},
      // A long listing goes on to the next sheets; a page that fills its
      // sheet exactly takes one.
      {"a\nb\nc\nd\ne\n\f\n", 2, {{U"a", U"b"}, {U"c", U"d"}, {U"e"}}},
      {"a\nb\n\f\n", 2, {{U"a", U"b"}}},
      // Output without a form feed is still printed.
      {"x\n", 10, {{U"x"}}},
      // A UTF-8 character is one column; bytes that are not UTF-8 show as such.
      {"\xc3\xa9\xe2\x95\x94\n\f", 10, {{U"\u00e9\u2554"}}},
      {bad, 10, {{U"a\uFFFDb\uFFFD"}}},
      // 80 columns fit; the 81st goes on to the next line.
      {std::string(80, 'x') + "\n\f", 10, {{std::u32string(80, U'x')}}},
      {std::string(81, 'x') + "\n\f", 10, {{std::u32string(80, U'x'), U"x"}}},
  };
  for (const SheetsCase& c : cases)
    EXPECT_EQ(printedSheets(c.text, c.linesPerSheet), c.sheets) << c.text;
}

}  // namespace
}  // namespace mrv
