#include "classes/class_files.h"
#include "classes/class_screens.h"
#include "shell/screen_kit.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

void drawClassList(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  drawHeader(console, program.state);
  writeAt(console, 7, 20, colours::TITLE, "Edit Existing Class Information/Student Data");
  writeAt(console, 9, 20, colours::VALUE, "Class Assignments");
  for (int n = 1; n <= MAX_CLASSES; ++n) {
    writeAt(console, 10 + n, 22, colours::VALUE, screenNumber(static_cast<float>(n)) + ". ");
    console.setColour(colours::NORMAL);
    console.write(readClassTitle(program.files, n));
  }
  writeAt(console, 19, 23, colours::VALUE, "9 . ");
  console.setColour(colours::NORMAL);
  console.write("Return to previous menu");
}

}  // namespace

ScreenId ClassList(Program& program) {
  Console& console = program.console;
  drawClassList(program);
  clearClassRecord(program.state.classRecord);
  for (;;) {
    writeAt(console, 22, 25, "Select a class to edit ( 1-5, )               ");
    console.moveCursor(22, 60);
    console.showCursor();
    Key key = console.readKey();
    if (key == keys::ESCAPE || key == keys::ENTER || isKey(key, '9')) {
      console.hideCursor();
      return ScreenId::ClassMenu;
    }
    int slot = keyValue(key);
    if (slot < 1 || slot > MAX_CLASSES) {
      console.beep();
      continue;
    }
    console.hideCursor();
    clearClassRecord(program.state.classRecord);
    if (!loadClassFile(program.files, key, program.state.classRecord)) {
      console.beep();
      writeAt(console, 24, 25, "Class is unassigned");
      continue;
    }
    program.state.classWork.classDigit = key;
    program.state.classWork.classFileName = classFileName(key);
    program.state.classWork.deletedCount = 0;
    return ScreenId::ClassEditMenu;
  }
}

}  // namespace mrv
