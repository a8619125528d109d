#include "exchange/command_help.h"

#include <gtest/gtest.h>

#include "exchange/command_table.h"

namespace mrv {
namespace {

// A command without a whole help would answer "help NAME" with an unknown
// command, and the user would think it was not there at all.
TEST(CommandHelp, EveryCommandHasItsUsageRulesAndAnExample) {
  for (const CommandEntry& entry : commandTable()) {
    const std::string name = entry.name;
    const std::optional<std::string> help = commandHelp(name);
    ASSERT_TRUE(help.has_value()) << name;
    EXPECT_EQ(help->rfind("Usage: merivane " + name, 0), 0u) << *help;
    EXPECT_NE(help->find("\nExample:\n  merivane " + name), std::string::npos) << *help;
  }
  EXPECT_FALSE(commandHelp("frobnicate").has_value());
}

// The text with each line break and the blanks after it as one blank.
std::string unwrapped(const std::string& text) {
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      joined += text[i];
      continue;
    }
    joined += ' ';
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return joined;
}

// Every command is named in the usage lines and heads a line of the
// commands' help, so that a new entry shows up in both.
TEST(CommandHelp, EveryCommandIsInTheUsageAndTheHelp) {
  const std::string usage = unwrapped(commandsUsage());
  const std::string help = commandsHelp();
  for (const CommandEntry& entry : commandTable()) {
    const std::string name = entry.name;
    EXPECT_NE(usage.find(" " + std::string(entry.usage)), std::string::npos) << name;
    EXPECT_NE(help.find("\n  " + name + " "), std::string::npos) << name;
  }
  EXPECT_EQ(usage.back(), ']') << "the usage lines end without a newline";
}

// A usage too long for one line goes on under the command's first argument,
// broken before an option, and no line reaches column 80.
TEST(CommandHelp, ALongUsageIsBrokenBeforeAnOption) {
  const std::optional<std::string> help = commandHelp("import");
  ASSERT_TRUE(help.has_value());
  const std::string usage = help->substr(0, help->find("\n\n"));
  EXPECT_NE(usage.find("\n                       ["), std::string::npos) << usage;
  EXPECT_EQ(unwrapped(usage), "Usage: merivane " + std::string(findCommand("import")->usage) +
                                  " [--data DIR]");
  for (const std::string& text : {usage, commandsUsage()}) {
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      EXPECT_LT(end - start, 80u) << text;
    EXPECT_LT(text.size() - start, 80u) << text;
  }
}

}  // namespace
}  // namespace mrv
