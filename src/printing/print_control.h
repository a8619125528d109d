// Working values of the print screens: the class chosen, and where printing
// goes after a page and after F10.
#pragma once

#include "records/slots.h"
#include "shell/program.h"

namespace mrv {

struct PrintWork {
  ClassSlot classSlot;
};

struct PrintControl {
  bool quickReport = false;  // while a quick report is entered and printed
};

inline PrintWork& printWork(Program& program) { return program.work.get<PrintWork>(); }
inline PrintControl& printControl(Program& program) { return program.work.get<PrintControl>(); }

}  // namespace mrv
