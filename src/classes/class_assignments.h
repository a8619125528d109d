// The "Class Assignments" screen shared by editing, report entry and
// printing: the header, the screen's title and the five class slots.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

void drawClassAssignments(Program& program, const std::string& title);

}  // namespace mrv
