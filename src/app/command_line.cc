#include "app/command_line.h"

namespace mrv {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--init" || (i == 0 && a == "init")) {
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
