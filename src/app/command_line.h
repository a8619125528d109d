// The program's options.
#pragma once

#include <string>
#include <vector>

namespace mrv {

struct CommandLine {
  enum class Action { Run, Init, Help, Version, Wrong, Command } action = Action::Run;
  std::string printer = "printout.txt";
  std::string error;  // for Action::Wrong
  std::vector<std::string> command;  // for Action::Command: its name, then its arguments
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

inline const char USAGE[] = "usage: merivane [--printer FILE|lp|lp:QUEUE] [--init] [--help] [--version]";

}  // namespace mrv
