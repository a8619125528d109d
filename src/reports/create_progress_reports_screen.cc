#include "reports/create_progress_reports_screen.h"

#include "classes/class_files.h"
#include "reports/slot_prompt.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

const std::string CLASS_PROMPT = "Select a class   ( 1-5 )              ";

void drawClassList(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  drawHeader(console, program.state);
  writeAt(console, 7, 20, colours::TITLE, "Create Progress Reports");
  writeAt(console, 9, 20, colours::VALUE, "Class Assignments");
  std::vector<std::string> titles;
  for (int k = 1; k <= MAX_CLASSES; ++k) titles.push_back(readClassTitle(program.files, k));
  drawSlotList(console, titles);
}

// Nothing of an earlier class or set may reach the next one: the class and
// every student's status start empty.
void emptyClassInMemory(ProgramState& state) {
  clearClassRecord(state.classRecord);
  for (int i = 1; i <= MAX_STUDENTS; ++i) state.reportSet.students[i].status.clear();
}

}  // namespace

ScreenId CreateProgressReportsScreen(Program& program) {
  drawClassList(program);
  emptyClassInMemory(program.state);
  for (;;) {
    Key key = readSlotKey(program.console, CLASS_PROMPT, 60);
    if (isWayBack(key)) return ScreenId::MainMenu;
    int classNumber = keyValue(key);
    if (classNumber < 1 || classNumber > MAX_CLASSES) {
      program.console.beep();
      continue;
    }
    emptyClassInMemory(program.state);
    if (!loadClassFile(program.files, key, program.state.classRecord)) {
      refuseSlot(program.console, "Class is unassigned");
      continue;
    }
    program.state.reportWork.classDigit = key;
    return ScreenId::CreateReportsMenu;
  }
}

}  // namespace mrv
