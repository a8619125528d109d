// A text field for a class or student name that will not take one exact
// text: a class named like the free marker would look like a free slot, and
// a student named like the deleted mark would vanish at the next save.
#pragma once

#include <string>

#include "shell/console/console.h"
#include "shell/screen_kit.h"

namespace mrv {

// As editTextField, but `refused` beeps, the field is blanked in the colour
// it was drawn in and taken again. The cursor is hidden on return.
FieldResult editNameField(Console& console, int row, int column, int maxLength,
                          const std::string& refused);

}  // namespace mrv
