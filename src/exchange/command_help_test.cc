#include "exchange/command_help.h"

#include <gtest/gtest.h>

#include "exchange/commands.h"

namespace mrv {
namespace {

// A command without a whole help would answer "help NAME" with an unknown
// command, and the user would think it was not there at all.
TEST(CommandHelp, EveryCommandHasItsUsageRulesAndAnExample) {
  for (const char* name : {"import", "sort", "export", "delete", "archives", "restore", "check"}) {
    ASSERT_TRUE(isCommandName(name)) << name;
    const std::optional<std::string> help = commandHelp(name);
    ASSERT_TRUE(help.has_value()) << name;
    EXPECT_EQ(help->rfind(std::string("Usage: merivane ") + name, 0), 0u) << *help;
    EXPECT_NE(help->find("\nExample:\n  merivane " + std::string(name)), std::string::npos)
        << *help;
  }
  EXPECT_FALSE(commandHelp("frobnicate").has_value());
}

}  // namespace
}  // namespace mrv
