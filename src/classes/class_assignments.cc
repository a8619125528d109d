/*
 * Redraws the whole screen from blank, reading the class titles from the files at each call, so
 * the slots show what is stored then.
 */
#include "classes/class_assignments.h"

#include "records/class_files.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

void drawClassAssignments(Program& program, const std::string& title) {
  Console& console = program.console;
  console.clearScreen();
  drawHeader(console, program.state);
  writeAt(console, 7, 20, colours::TITLE, title);
  writeAt(console, 9, 20, colours::VALUE, "Class Assignments");
  drawSlotList(console, readClassTitles(program.files));
}

}  // namespace mrv
