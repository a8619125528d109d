/*
 * Lists the classes and loads the one whose number is typed, then leads to that class's menu. The
 * record goes into the shared state and the slot into the report work, where the later report
 * screens find it.
 */
#include "reports/create_progress_reports_screen.h"

#include "classes/class_assignments.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "reports/report_work.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

namespace {

const std::string CLASS_PROMPT = "Select a class   ( 1-5 )              ";

}  // namespace

ScreenId CreateProgressReportsScreen(Program& program) {
  drawClassAssignments(program, "Create Progress Reports");
  forgetClassAndStatuses(program.state);
  for (;;) {
    Key key = readSlotKey(program.console, CLASS_PROMPT, 60);
    if (isWayBack(key)) return ScreenId::MainMenu;
    int classNumber = keyValue(key);
    if (classNumber < 1 || classNumber > MAX_CLASSES) {
      program.console.beep();
      continue;
    }
    // Clears again before the load, so nothing from a class tried earlier in this loop lies
    // beneath the new one.
    forgetClassAndStatuses(program.state);
    const ClassSlot slot = ClassSlot::of(classNumber);
    if (!loadClassFile(program.files, slot, program.state.classRecord)) {
      refuseSlot(program.console, "Class is unassigned");
      continue;
    }
    reportWork(program).classSlot = slot;
    return ScreenId::CreateReportsMenu;
  }
}

}  // namespace mrv
