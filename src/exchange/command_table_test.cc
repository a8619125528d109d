#include "exchange/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace mrv {
namespace {

// The tags of the tagged paragraphs in the manual's COMMANDS section, with
// the font changes and escapes taken out and in lower case: "import
// file.csv [--name class] ...".
std::vector<std::string> manualCommands() {
  std::ifstream page(std::string(MERIVANE_SOURCE_DIR) + "/doc/merivane.1");
  std::vector<std::string> tags;
  std::string line;
  bool inside = false, tagNext = false;
  while (std::getline(page, line)) {
    if (line.starts_with(".SH")) inside = line == ".SH COMMANDS";
    if (!inside) continue;
    if (line == ".TP") {
      tagNext = true;
      continue;
    }
    if (!tagNext) continue;
    tagNext = false;
    if (line.starts_with(".B ")) line = line.substr(3);
    std::string plain;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 2, "\\f") == 0) {
        ++i;
        ++i;
      } else if (line[i] != '\\') {
        plain += static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
      }
    }
    tags.push_back(plain);
  }
  return tags;
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The manual's COMMANDS section describes every command of the table under
// the usage that the program prints, and no other, so that neither gains a
// command or an option the other lacks.
TEST(CommandTable, TheManualListsEveryCommandWithItsUsage) {
  std::vector<std::string> table;
  for (const CommandEntry& entry : commandTable()) table.push_back(lowered(entry.usage));
  std::vector<std::string> manual = manualCommands();
  ASSERT_FALSE(manual.empty());
  std::sort(table.begin(), table.end());
  std::sort(manual.begin(), manual.end());
  EXPECT_EQ(manual, table);
}

TEST(CommandTable, FindsEachCommandByItsName) {
  for (const CommandEntry& entry : commandTable())
    EXPECT_EQ(findCommand(entry.name), &entry) << entry.name;
  EXPECT_EQ(findCommand("imports"), nullptr);
  EXPECT_EQ(findCommand(""), nullptr);
}

}  // namespace
}  // namespace mrv
