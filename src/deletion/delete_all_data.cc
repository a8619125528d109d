#include "deletion/delete_all_data.h"

#include "classes/class_files.h"
#include "shell/screen_kit.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

constexpr int BLINKING_LIGHT_RED = colours::LIGHT_RED + BLINK;

void drawWarning(Console& console) {
  console.clearScreen();
  writeAt(console, 10, 10, BLINKING_LIGHT_RED, "WARNING");
  writeAt(console, 12, 10, colours::VALUE,
          "If you continue, all previous classes and reports will be erased.");
  writeAt(console, 14, 10, "Hit Y if you wish to continue, or N to cancel.");
}

// The warning stays as it is while wrong keys are refused.
bool userConfirms(Console& console) {
  for (;;) {
    Key key = readKeyAt(console, 14, 60);
    if (isLetter(key, 'N')) return false;
    if (isLetter(key, 'Y')) return true;
    console.beep();
  }
}

void showProgress(Console& console, int classNumber, int reportNumber) {
  console.moveCursor(20, 30);
  console.writeLine(" Class: " + screenNumber(static_cast<float>(classNumber)));
  console.moveCursor(21, 30);
  console.writeLine("Report: " + screenNumber(static_cast<float>(reportNumber)));
  // Nothing waits for a key until the erasing is over, so the screen is
  // pushed out here for the user to watch it go.
  console.refresh();
}

// A write that fails goes to the error trap and is tried again until it is
// done, so every file is erased before the next one is begun.
void eraseClassesAndReports(Program& program) {
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    writeFreeClassSlot(program.files, std::to_string(c));
    for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
      writeFreeMarker(program.files, reportFileName(c, r));
      showProgress(program.console, c, r);
    }
  }
}

}  // namespace

ScreenId DeleteAllData(Program& program) {
  Console& console = program.console;
  drawWarning(console);
  if (!userConfirms(console)) return ScreenId::MainMenu;
  writeAt(console, 14, 60, "Y");
  writeAt(console, 16, 30, BLINKING_LIGHT_RED, "Deleting Data. Please Wait.");
  console.setColour(colours::NORMAL);
  eraseClassesAndReports(program);
  return ScreenId::MainMenu;
}

}  // namespace mrv
