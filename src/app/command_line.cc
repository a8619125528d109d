#include "app/command_line.h"

#include "exchange/commands.h"

namespace mrv {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // A command comes first, and the words after it are its own.
    if (i == 0 && isCommandName(a)) {
      line.action = CommandLine::Action::Command;
      line.command = arguments;
      return line;
    }
    if (i == 0 && arguments.size() == 1 && (a == "init" || a == "help")) {
      line.action = a == "init" ? CommandLine::Action::Init : CommandLine::Action::Help;
      return line;
    }
    if (a == "--init") {
      line.action = CommandLine::Action::Init;
    } else if (a == "--help" || a == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (a == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (a == "--printer" && i + 1 < arguments.size() && !arguments[i + 1].empty()) {
      line.printer = arguments[++i];
    } else if (a.rfind("--printer=", 0) == 0 && a.size() > 10) {
      line.printer = a.substr(10);
    } else {
      line.action = CommandLine::Action::Wrong;
      line.error = a == "--printer" ? "--printer needs a destination" : "unknown option " + a;
      return line;
    }
  }
  return line;
}

}  // namespace mrv
