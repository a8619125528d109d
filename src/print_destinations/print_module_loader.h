// Finds and opens the printing module (see print_module.h).
#pragma once

#include <string>

#include "print_destinations/print_module.h"

namespace mrv {

// The module, opened by the first call and kept open for the rest of the
// run, so that a package upgrade never swaps it under a running program.
// Null when it cannot be used; `problem` then says why.
const PrintModule* printModule(std::string& problem);

// Where the module of the program at `program` (its real path) is: beside
// the program when it is there, as in the folder it was built in, otherwise
// at `fromProgramFolder` relative to the program's folder, as installed. So
// no path of the build is kept in the program, and an installation may be
// moved whole. Never the current folder or anything named by the
// environment, which another user could have set; whoever can write the
// program's own folder could replace the program itself.
std::string printModulePath(const std::string& program, const std::string& fromProgramFolder);

}  // namespace mrv
