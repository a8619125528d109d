// The commands given on the command line in place of the screens: import,
// export, archives, restore and check. None of them touches the terminal.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "records/grade_average.h"

namespace mrv {

// Where a command runs: the data folder, and what to say when it holds no
// data file at all (which folder was looked in, why, and what to do).
struct CommandFolder {
  std::string dataDirectory;
  std::string emptyFolderRefusal;
};

// Runs the command named by arguments[0], an entry of the command table that
// runs on data files, on those of the folder. Returns the exit status: 0 on
// success, 1 on a data error (its message on `err`), 2 on a usage error.
// `blankGrades` is the averages' rule of the config file, for export.
int runCommand(const std::vector<std::string>& arguments, const CommandFolder& folder,
               BlankGrades blankGrades, std::ostream& out, std::ostream& err);

}  // namespace mrv
