// `merivane check`: reads all 46 data files and names those that cannot be.
#pragma once

#include <ostream>

#include "storage/disk.h"

namespace mrv {

// One line per damaged or missing file on `out` ("class3: item 9: not a
// number"). Changes nothing. Returns how many files cannot be read.
int checkDataFiles(Disk& disk, std::ostream& out);

}  // namespace mrv
