// The program's options.
#pragma once

#include <string>
#include <vector>

namespace mrv {

struct CommandLine {
  enum class Action { Run, Init, Help, Version, Wrong } action = Action::Run;
  std::string printer = "printout.txt";
  std::string error;  // for Action::Wrong
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

inline const char USAGE[] = "usage: merivane [--printer FILE|lp|lp:QUEUE] [--init] [--help] [--version]";

}  // namespace mrv
