// `merivane check`: reads all 46 data files and names those that cannot be.
#pragma once

#include <ostream>

#include "storage/disk.h"

namespace mrv {

struct DataCheck {
  int unreadable = 0;     // damaged or missing files
  int otherProblems = 0;  // a step cut short, a free class that holds sets
};

// One line per problem on `out`: the marker of an erasing or a restore cut
// short, each damaged or missing file ("class3: item 9: not a number"), and
// each free class whose report files still hold sets ("class 1 is free, but
// class1.R2 holds a set"), which the next class made there would inherit.
// Changes nothing.
DataCheck checkDataFiles(Disk& disk, std::ostream& out);

}  // namespace mrv
