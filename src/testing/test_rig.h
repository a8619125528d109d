// A whole program on a scripted console, an in-memory disk and a capturing
// printer, for driving screens from tests.
#pragma once

#include <string>

#include "shell/console/console.h"
#include "shell/error_trap.h"
#include "shell/program.h"
#include "storage/data_files.h"
#include "testing/capture_printer.h"
#include "testing/fake_printer_switch.h"
#include "testing/fake_shelf.h"
#include "testing/memory_disk.h"
#include "testing/records_rig.h"
#include "testing/scripted_terminal.h"

namespace mrv {

struct TestRig {
  // With `installed`, the disk starts as a new installation (--init).
  explicit TestRig(bool installed = true);

  // Runs screens from `first` until the script runs out (or the program
  // ends). Returns how it ended.
  enum class Ended { ScriptRanOut, ProgramEnded, ProgramStopped };
  Ended run(ScreenId first);
  // From the title screen, as the program starts.
  Ended runFromStart();

  // Keys: each character of `text` is one key.
  void type(const std::string& text) { terminal.type(text); }
  void press(const Key& key) { terminal.press(key); }
  // A date that the title screen accepts, "Jan 5,1994".
  void typeDate() { type("Jan\r5\r1994\r"); }

  const ScreenBuffer& screen() const { return console.screen(); }
  std::string row(int r) const { return screen().rowText(r); }
  std::string text(int r, int column, int length) const {
    return screen().textAt(r, column, length);
  }
  int colourAt(int r, int column) const { return screen().at(r, column).colour; }
  int beeps() const { return terminal.beeps(); }
  std::string file(const std::string& name) const { return disk.contents(name); }

  MemoryDisk disk;
  ScriptedTerminal terminal;
  Console console{terminal};
  ErrorTrap trap{console};
  DataFiles files{disk, trap};
  CapturePrinter printerPort;
  Printer printer{printerPort, trap};
  FakeShelf shelf;
  FakePrinterSwitch printerSwitch;
  // The title screen offers this day; tests type the date they need.
  static CalendarDay fixedToday() { return {1994, 1, 5}; }
  Program program{console, files, printer, shelf, printerSwitch, {}, {}, fixedToday};
  int exitStatus = 0;
  std::string stopMessage;
};

}  // namespace mrv
