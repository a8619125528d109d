// The program's state: the records that live for the whole run and that
// every screen reads and changes, and the working values of the screens.
#pragma once

#include <string>

#include "records/records.h"

namespace mrv {

// Where printing goes after a page and after F10.
struct PrintControl {
  std::string individualMode = "0";  // "1" while single students are picked
  int quickReportMode = 0;           // 1 while a quick report is made
};

// Working values of the class screens, kept between two of their screens.
struct ClassWork {
  std::string classDigit;     // "1" to "5"
  std::string classFileName;  // where the class being edited is saved
  int deletedCount = 0;
};

// Working values of report entry.
struct ReportWork {
  std::string classDigit;
  int startStudent = 1;    // where the entry screen begins a set
  int currentStudent = 0;  // the student the entry screen is at
};

// Working values of the print screens.
struct PrintWork {
  std::string classDigit;
};

struct ProgramState : OpenRecords {
  std::string startNotice;  // shown on row 25 of the title screen
  PrintControl printControl;
  ClassWork classWork;
  ReportWork reportWork;
  PrintWork printWork;
};

}  // namespace mrv
