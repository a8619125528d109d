// Working values of the print screens, kept between two of them.
#pragma once

#include "records/slots.h"
#include "shell/program.h"

namespace mrv {

struct PrintWork {
  ClassSlot classSlot;  // the class whose sets the report choice lists
};

inline PrintWork& printWork(Program& program) { return program.work.get<PrintWork>(); }

}  // namespace mrv
