#include "shell/screen_loop.h"

#include <stdexcept>

#include "shell/program_stop.h"
#include "shell/screen_kit.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "storage/letter_case.h"

namespace mrv {

std::string damagedFileMessage(const std::string& fileName) {
  return " File " + fileName + " is damaged and was not used. Hit any key to continue";
}

namespace {

ScreenFunction find(const ScreenTable& table, ScreenId id) {
  const auto index = static_cast<std::size_t>(id);
  ScreenFunction screen = index < table.size() ? table[index] : nullptr;
  if (screen == nullptr)
    throw std::logic_error("no screen for id " + std::to_string(index));
  return screen;
}

// Trying again cannot mend a damaged file, so the user is told which file
// it is and taken back to the main menu with nothing written. Without its
// settings the program cannot go on at all.
ScreenId reportDamagedFile(Program& program, const DamagedFile& damage) {
  Console& console = program.console;
  if (lowerCase(damage.fileName) == SETTINGS_FILE) {
    std::string message = "The file " + SETTINGS_FILE + " is damaged. Please check disk and manual";
    console.clearScreen();
    console.writeLine(message);
    console.refresh();
    throw ProgramStop{1, message};
  }
  console.hideCursor();
  console.beep();
  console.moveCursor(25, 1);
  console.write(std::string(79, ' '));
  console.moveCursor(25, 1);
  console.write(damagedFileMessage(damage.fileName));
  console.readKey();
  return ScreenId::MainMenu;
}

}  // namespace

void runScreens(Program& program, const ScreenTable& table, ScreenId first) {
  ScreenId id = first;
  while (id != ScreenId::End) {
    ScreenFunction screen = find(table, id);
    try {
      id = screen(program);
    } catch (const DamagedFile& damage) {
      // The screen gave up part-way: F10 is no longer watched and every
      // subsystem's working values go back to their defaults.
      program.console.disarmCancelKey();
      program.work.clear();
      id = reportDamagedFile(program, damage);
    }
  }
  program.console.clearScreen();
  program.console.refresh();
}

}  // namespace mrv
