/*
 * Takes the user from a full-screen warning to the erasing of the class and report files. Control
 * runs one way: a Y, then the archive copy, then the erasing. An N, or a copy the user gives up,
 * leads back to the main menu with nothing erased.
 */
#include "deletion/delete_all_data.h"

#include "deletion/erasing.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

constexpr int BLINKING_LIGHT_RED = colours::LIGHT_RED + BLINK;

void drawWarning(Console& console) {
  console.clearScreen();
  writeAt(console, 10, 10, BLINKING_LIGHT_RED, "WARNING");
  writeAt(console, 12, 10, colours::VALUE,
          "If you continue, all previous classes and reports will be erased.");
  writeAt(console, 14, 10, "Hit Y if you wish to continue, or N to cancel.");
  writeAt(console, 18, 10, "A copy of every file is kept in archive/ before anything is erased.");
}

// The warning stays as it is while wrong keys are refused.
bool userConfirms(Console& console) {
  return askYesNo(console, {.row = 14, .answerColumn = 60}) == YesNoAnswer::Yes;
}

}  // namespace

ScreenId DeleteAllDataScreen(Program& program) {
  Console& console = program.console;
  drawWarning(console);
  if (!userConfirms(console)) return ScreenId::MainMenu;
  // Either case of y is accepted, and the screen shows a capital Y for both.
  writeAt(console, 14, 60, "Y");
  showDeletingNotice(console);
  const ArchiveOutcome copy = archiveDataFiles(program);
  // Failed tries were already offered again inside archiveDataFiles, so this means the user gave
  // up.
  if (!copy.made) {
    console.showNoticeUntilKey(archiveGivenUpNotice(copy.reason));
    return ScreenId::MainMenu;
  }
  eraseClassesAndReports(program);
  console.showNoticeUntilKey(archiveMadeNotice(copy.name));
  return ScreenId::MainMenu;
}

}  // namespace mrv
