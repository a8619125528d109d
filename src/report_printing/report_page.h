// One student's progress report page: the head, the 28 standard comments
// with a star at each one chosen, the additional comment, the grades of each
// category in use with their averages, and the tail for the parent's reply.
#pragma once

#include "shell/program.h"

namespace mrv {

enum class PageOutcome { Printed, Cancelled };

// Prints the page of student `student` of the open set (0: the quick
// report's student) and ends it with a form feed. F10 cuts it short.
PageOutcome printStudentReport(Program& program, int student);

}  // namespace mrv
