// The class menu's "Import a Class List": the class lists found in the
// usual folders, by number; the chosen one is imported as `merivane import`
// does it.
#pragma once

#include "exchange/class_list_shelf.h"
#include "shell/program.h"

namespace mrv {

ScreenId ClassImportScreen(Program& program);

// The shelf the screen looks on; null restores the folders of the data
// files and the home folder.
void useClassListShelf(ClassListShelf* shelf);

}  // namespace mrv
