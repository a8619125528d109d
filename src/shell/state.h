// The program's state: the records that live for the whole run and that
// every screen reads and changes.
#pragma once

#include <string>

#include "records/grade_average.h"
#include "records/records.h"

namespace mrv {

struct ProgramState : OpenRecords {
  std::string startNotice;  // shown on row 25 of the title screen
  std::string menuNotice;   // shown on row 25 of the main menu once the date is taken
  // What the averages make of what is not graded (the config file says).
  BlankGrades blankGrades = BlankGrades::Skip;
};

}  // namespace mrv
