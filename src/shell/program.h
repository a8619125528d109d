// What every screen is given: the console, the data files, the printer and
// the program state. Each screen is a function that draws, reads keys and
// returns the screen that comes next; one loop runs them, so no chain of
// calls grows however long the program runs.
#pragma once

#include "shell/console/console.h"
#include "shell/console/printer.h"
#include "shell/screen_id.h"
#include "shell/state.h"
#include "storage/data_files.h"

namespace mrv {

struct Program {
  Console& console;
  DataFiles& files;
  Printer& printer;
  ProgramState state;
};

using ScreenFunction = ScreenId (*)(Program&);

struct ScreenEntry {
  ScreenId id;
  ScreenFunction run;
};

}  // namespace mrv
