/*
 * Lets the user pick an assigned class by its digit, loads its heading and notes the digit for the
 * screens that follow.
 */
#include "printing/print_class_choice.h"

#include "classes/class_assignments.h"
#include "classes/class_files.h"
#include "reports/report_files.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

ScreenId PrintClassScreen(Program& program) {
  Console& console = program.console;
  drawClassAssignments(program, "Print Reports from a Class");
  forgetClassAndStatuses(program.state);
  for (;;) {
    writeAt(console, 22, 25, colours::NORMAL, "Select a class to print ( 1-5 )         ");
    console.moveCursor(22, 60);
    console.showCursor();
    const Key key = console.readKey();
    const int value = keyValue(key);
    // Tested before the range check, which would beep at a 9.
    if (key == keys::ENTER || key == keys::ESCAPE || value == 9) {
      console.hideCursor();
      return ScreenId::MainMenu;
    }
    if (value < 1 || value > MAX_CLASSES) {
      console.beep();
      continue;
    }
    // The cursor stays visible after a wrong key, but is hidden before a message is written or the
    // screen is left.
    console.hideCursor();
    if (readClassTitle(program.files, value) == FREE_MARKER) {
      console.beep();
      writeAt(console, 24, 25, "Class is unassigned");
      continue;
    }
    const std::string digit = std::to_string(value);
    // Reached only when the title read for this slot is not the free marker.
    loadClassHeading(program.files, digit, program.state.classRecord);
    program.state.printWork.classDigit = digit;
    return ScreenId::PrintReportChoice;
  }
}

}  // namespace mrv
