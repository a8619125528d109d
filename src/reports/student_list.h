// The students of the open set in two columns of 18, each with a star when
// a report was entered for it: where one student is chosen to be printed,
// or to be corrected.
#pragma once

#include "records/records.h"
#include "shell/console/console.h"

namespace mrv {

// Clears the screen and draws the list from row 1.
void drawStudentList(Console& console, const OpenRecords& records);

}  // namespace mrv
