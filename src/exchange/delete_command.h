// `merivane delete --class N [--set S]`: frees one report set, or a class
// with its eight report files, after a copy of every data file in
// archive/, as the screens do; it asks nothing.
#pragma once

#include <ostream>

#include "storage/disk.h"

namespace mrv {

// `setNumber` 0 deletes the class. Says on `out` what was erased and where
// the copy is. Throws CommandFailed, naming it, for a free class or set
// (nothing changes then) and for a copy that cannot be made.
void deleteClassOrSet(Disk& disk, int classNumber, int setNumber, std::ostream& out);

}  // namespace mrv
