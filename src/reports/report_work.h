// Working values of report entry, kept between two of its screens.
#pragma once

#include "records/slots.h"
#include "shell/program.h"

namespace mrv {

struct ReportWork {
  ClassSlot classSlot;
  int startStudent = 1;    // where the entry screen begins a set
  int currentStudent = 0;  // the student the entry screen is at
  // While a quick report is entered and printed: the entry screen composes
  // the report of student 0 and saves nothing.
  bool quickReport = false;
};

inline ReportWork& reportWork(Program& program) { return program.work.get<ReportWork>(); }

}  // namespace mrv
