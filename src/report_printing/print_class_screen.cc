/*
 * Lets the user pick the class to print, then hands over to the choice of a report set. The loop
 * repeats until a way-back key or an assigned class is chosen.
 */
#include "report_printing/print_class_screen.h"

#include "classes/class_assignments.h"
#include "report_printing/print_work.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

ScreenId PrintClassScreen(Program& program) {
  Console& console = program.console;
  drawClassAssignments(program, "Print Reports from a Class");
  forgetClassAndStatuses(program.state);
  for (;;) {
    const Key key = readSlotKey(console, "Select a class to print ( 1-5 )         ", 60);
    if (isWayBack(key)) return ScreenId::MainMenu;
    const int value = keyValue(key);
    if (value < 1 || value > MAX_CLASSES) {
      console.beep();
      continue;
    }
    const ClassSlot slot = ClassSlot::of(value);
    // Tested before the load, so a free slot leaves the emptied class record as it is.
    if (readClassTitle(program.files, slot) == FREE_MARKER) {
      refuseSlot(console, "Class is unassigned");
      continue;
    }
    loadClassHeading(program.files, slot, program.state.classRecord);
    // The next screen finds the chosen class here.
    printWork(program).classSlot = slot;
    return ScreenId::PrintReportSet;
  }
}

}  // namespace mrv
