// The screens of the classes: the Create/Edit menu, creating a class, the
// class list, the editing menu and its actions, the grade categories.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ClassMenu(Program& program);
ScreenId ClassCreate(Program& program);
ScreenId ClassList(Program& program);
ScreenId ClassEditMenu(Program& program);
ScreenId ClassView(Program& program);
ScreenId ClassRename(Program& program);
ScreenId StudentAdd(Program& program);
ScreenId StudentEdit(Program& program);
ScreenId StudentDelete(Program& program);
ScreenId GradeCategories(Program& program);

}  // namespace mrv
