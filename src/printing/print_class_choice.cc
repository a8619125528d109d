#include "printing/print_class_choice.h"

#include "classes/class_files.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

void drawClassList(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  drawHeader(console, program.state);
  writeAt(console, 7, 20, colours::TITLE, "Print Reports from a Class");
  writeAt(console, 9, 20, colours::VALUE, "Class Assignments");
  for (int n = 1; n <= MAX_CLASSES; ++n) {
    writeAt(console, 10 + n, 22, colours::VALUE, screenNumber(static_cast<float>(n)) + ". ");
    writeAt(console, 10 + n, 27, colours::NORMAL, readClassTitle(program.files, n));
  }
  writeAt(console, 19, 23, colours::VALUE, "9 . ");
  writeAt(console, 19, 27, colours::NORMAL, "Return to previous menu");
}

// Nothing of an earlier class or set may show through on the next screens.
void forgetClass(ProgramState& state) {
  clearClassRecord(state.classRecord);
  for (int i = 1; i <= MAX_STUDENTS; ++i) state.reportSet.students[i].status.clear();
}

}  // namespace

ScreenId PrintClassScreen(Program& program) {
  Console& console = program.console;
  drawClassList(program);
  forgetClass(program.state);
  for (;;) {
    writeAt(console, 22, 25, colours::NORMAL, "Select a class to print ( 1-5 )         ");
    console.moveCursor(22, 60);
    console.showCursor();
    const Key key = console.readKey();
    const int value = keyValue(key);
    if (key == keys::ENTER || key == keys::ESCAPE || value == 9) {
      console.hideCursor();
      return ScreenId::MainMenu;
    }
    if (value < 1 || value > MAX_CLASSES) {
      console.beep();
      continue;
    }
    console.hideCursor();
    if (readClassTitle(program.files, value) == FREE_MARKER) {
      console.beep();
      writeAt(console, 24, 25, "Class is unassigned");
      continue;
    }
    const std::string digit = std::to_string(value);
    loadClassHeading(program.files, digit, program.state.classRecord);
    program.state.printWork.classDigit = digit;
    return ScreenId::PrintReportChoice;
  }
}

}  // namespace mrv
