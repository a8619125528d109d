// `merivane export`: report sets as CSV, one row per student, with the
// averages the printed page shows.
#pragma once

#include <string>

#include "records/grade_average.h"

#include "storage/disk.h"

namespace mrv {

struct ExportChoice {
  int classNumber = 0;  // 1 to 5; 0 for every class
  int setNumber = 0;    // 1 to 8; 0 for every set
  BlankGrades blankGrades = BlankGrades::Skip;  // the averages' rule, as on the page
};

// The CSV of every complete and incomplete set chosen, header row first, in
// UTF-8. Throws CommandFailed when a report file cannot be read, or when
// one set was asked for and its slot holds none.
std::string exportReportSets(Disk& disk, const ExportChoice& choice);

}  // namespace mrv
