// Making the data files of a new installation in the current directory.
#pragma once

#include <ostream>
#include <string>

#include "storage/disk.h"

namespace mrv {

// Writes "mrv3.dat" with standard comments and every class and report file
// with its free marker. Refuses, naming them, when any data file exists.
// Returns the exit status.
int makeNewInstallation(Disk& disk, std::ostream& messages);

}  // namespace mrv
