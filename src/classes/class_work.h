// Working values of the class screens, kept between two of their screens.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

struct ClassWork {
  std::string classFileName;  // where the class being edited is saved
  int deletedCount = 0;
};

inline ClassWork& classWork(Program& program) { return program.work.get<ClassWork>(); }

}  // namespace mrv
