// What every screen is given: the console, the data files, the printer and
// the way to choose it anew, the shelf of files outside the data folder and
// the program state. Each screen is a function that draws, reads keys and
// returns the screen that comes next; one loop runs them, so no chain of
// calls grows however long the program runs.
#pragma once

#include <array>
#include <initializer_list>

#include "print_destinations/printer.h"
#include "print_destinations/printer_switch.h"
#include "shell/console/console.h"
#include "shell/screen_id.h"
#include "shell/state.h"
#include "shell/work_shelf.h"
#include "storage/data_files.h"
#include "storage/file_shelf.h"

namespace mrv {

// A day of the calendar, as the computer's clock gives it in local time.
struct CalendarDay {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
};
using TodayClock = CalendarDay (*)();

struct Program {
  Console& console;
  DataFiles& files;
  Printer& printer;
  FileShelf& shelf;
  PrinterSwitch& printerSwitch;
  ProgramState state;
  WorkShelf work;
  TodayClock today;  // what the title screen offers as today's date
};

using ScreenFunction = ScreenId (*)(Program&);

struct ScreenEntry {
  ScreenId id;
  ScreenFunction run;
};

// Every screen's function at its id's place; End has none.
using ScreenTable = std::array<ScreenFunction, SCREEN_COUNT>;

// The table made from entries; an id without an entry has no function.
constexpr ScreenTable makeScreenTable(std::initializer_list<ScreenEntry> entries) {
  ScreenTable table{};
  for (const ScreenEntry& entry : entries) table[static_cast<std::size_t>(entry.id)] = entry.run;
  return table;
}

}  // namespace mrv
