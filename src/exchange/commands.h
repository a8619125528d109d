// The commands given on the command line in place of the screens: import,
// export, archives, restore and check. None of them touches the terminal.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace mrv {

// Whether `word` names one of these commands.
bool isCommandName(const std::string& word);

// Runs the command named by arguments[0] on the data files of
// `dataDirectory`. Returns the exit status: 0 on success, 1 on a data error
// (its message on `err`), 2 on a usage error.
int runCommand(const std::vector<std::string>& arguments, const std::string& dataDirectory,
               std::ostream& out, std::ostream& err);

// For the usage lines and the help text.
extern const char COMMANDS_USAGE[];
extern const char COMMANDS_HELP[];

}  // namespace mrv
