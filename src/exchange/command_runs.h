// What each command of the command table runs, and the words it is given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exchange/command_table.h"

namespace mrv {

// A wrong command line: the message, then the command's usage, status 2.
struct UsageError {
  std::string message;
};

// The options of one command: "--name X" and "--name=X" alike, and the
// words that are no option. After "--" every word is a plain one, so that a
// file whose name begins with "-" can be named.
class CommandArguments {
 public:
  // `arguments` begins with the command's name.
  explicit CommandArguments(const std::vector<std::string>& arguments);
  bool wantsHelp() const;
  std::optional<std::string> option(const std::string& name);
  // An option without a value, such as "--again".
  bool flag(const std::string& name);
  // What is left once the options are taken: exactly `count` plain words.
  std::vector<std::string> words(size_t count) const;
  // The same, from `fewest` to `most` of them.
  std::vector<std::string> words(size_t fewest, size_t most) const;

 private:
  std::vector<std::string> words_;
  std::vector<std::string> plainWords_;  // those after "--"
};

int runImport(CommandRun& command);
int runSort(CommandRun& command);
int runExport(CommandRun& command);
int runDelete(CommandRun& command);
int runArchives(CommandRun& command);
int runRestore(CommandRun& command);
int runCheck(CommandRun& command);

}  // namespace mrv
