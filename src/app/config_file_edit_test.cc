/*
 * Passes each text through withSetting and compares the whole result, so that a changed comment,
 * order or line end fails as surely as a wrong value.
 */
#include "app/config_file_edit.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(ConfigFileEdit, SetsOneKeyAndKeepsEveryOtherLine) {
  const struct {
    std::string text;
    // nullopt asks for the key's lines to be removed; an empty string would write "printer = "
    // instead.
    std::optional<std::string> value;
    std::string result;
    const char* reason;
  } cases[] = {
      {"", "pdf:/home/t/R", "printer = pdf:/home/t/R\n", "a new file gets the one line"},
      {"# my settings\npaper = letter\n", "lp:Office",
       "# my settings\npaper = letter\nprinter = lp:Office\n", "added after the rest"},
      {"paper = letter", "lp:Office", "paper = letter\nprinter = lp:Office\n",
       "a last line without its end gets one first"},
      {"# printer = old\n  PRINTER=lp:Old   \npaper = a4\n", "pdf:/r",
       "# printer = old\nprinter = pdf:/r\npaper = a4\n",
       "rewritten in its place, whatever its case and blanks; comments are kept"},
      {"printer = lp:A\npaper = a4\nprinter = lp:B\n", "lp:C", "printer = lp:C\npaper = a4\n",
       "a key given twice is left once"},
      {"printer = lp:A\r\npaper = a4\r\n", "lp:C", "printer = lp:C\r\npaper = a4\r\n",
       "CR LF lines stay so"},
      {"paper = a4\r\n", "lp:C", "paper = a4\r\nprinter = lp:C\r\n", "and a new line follows them"},
      {"printer = lp:A\npaper = a4\nprinter = x\n", std::nullopt, "paper = a4\n",
       "no value: every line of the key goes"},
      {"printers = many\n", std::nullopt, "printers = many\n", "another key is not this one"},
  };
  // The key is passed in lower case each time; the row with PRINTER shows that a line is matched
  // in any case but rewritten with the key as passed.
  for (const auto& c : cases)
    EXPECT_EQ(withSetting(c.text, "printer", c.value), c.result) << c.reason;
}

}  // namespace
}  // namespace mrv
