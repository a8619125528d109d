// Ends the run from wherever the program is: the missing-file stop, a
// damaged settings file. Caught once, at the top, where the terminal is
// restored and `message` is shown on the ordinary screen.
#pragma once

#include <string>

namespace mrv {

struct ProgramStop {
  int exitStatus = 0;
  std::string message;
  // The missing-file stop, after which the missing files are named.
  bool missingFile = false;
};

}  // namespace mrv
