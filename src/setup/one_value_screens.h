// The four set-up screens that each change one value: the teacher's name,
// the school name, the academic year and the telephone number.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId TeacherNameScreen(Program& program);
ScreenId SchoolNameScreen(Program& program);
ScreenId AcademicYearScreen(Program& program);
ScreenId TelephoneScreen(Program& program);

}  // namespace mrv
