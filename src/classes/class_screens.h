// The screens of the classes: the Create/Edit menu, creating a class, the
// class list, the editing menu and its actions, the grade categories.
#pragma once

#include "shell/program.h"

namespace mrv {

ScreenId ClassMenuScreen(Program& program);
ScreenId ClassCreateScreen(Program& program);
ScreenId ClassListScreen(Program& program);
ScreenId ClassEditMenuScreen(Program& program);
ScreenId ClassViewScreen(Program& program);
ScreenId ClassRenameScreen(Program& program);
ScreenId StudentAddScreen(Program& program);
ScreenId StudentEditScreen(Program& program);
ScreenId StudentDeleteScreen(Program& program);
ScreenId GradeCategoriesScreen(Program& program);

}  // namespace mrv
