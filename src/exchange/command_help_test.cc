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

// Every command is named in the usage lines and heads a line of the
// commands' help, so that a new entry shows up in both.
TEST(CommandHelp, EveryCommandIsInTheUsageAndTheHelp) {
  const std::string usage = commandsUsage();
  const std::string help = commandsHelp();
  for (const CommandEntry& entry : commandTable()) {
    const std::string name = entry.name;
    EXPECT_NE(usage.find(" " + std::string(entry.usage)), std::string::npos) << name;
    EXPECT_NE(help.find("\n  " + name + " "), std::string::npos) << name;
  }
  EXPECT_EQ(usage.back(), ']') << "the usage lines end without a newline";
}

}  // namespace
}  // namespace mrv
