// `merivane sort`: an assigned class's students put in name order.
#pragma once

#include <ostream>

#include "classes/import/name_order.h"
#include "storage/disk.h"

namespace mrv {

// Saves class n (1 to 5) with its students in `order`, the file replaced
// whole. The class's report sets keep their own copies of the list and are
// left as they are; `out` says so. Returns false, changing nothing, when
// the slot is free. A disk fault or a damaged file throws CommandFailed.
bool sortClass(Disk& disk, int classNumber, NameOrder order, std::ostream& out);

}  // namespace mrv
