// Printing single students: the list of the set's students with a star at
// each one who has a report, the question for a number, and "Print another".
#pragma once

#include "shell/program.h"

namespace mrv {

// Draws the list, then asks for a number (StudentNumber).
ScreenId StudentChoiceScreen(Program& program);
// Asks for a student number and prints that student's page at once.
ScreenId StudentNumberScreen(Program& program);
ScreenId PrintAnotherScreen(Program& program);

}  // namespace mrv
