#include "shell/run_program.h"

#include "shell/program_stop.h"
#include "shell/screen_loop.h"

namespace mrv {

int runProgram(Program& program, const ScreenTable& table, std::string* stopMessage) {
  program.console.clearScreen();
  // What was done before the screens (a step cut short, finished) is
  // still to be said on the title screen.
  std::string startNotice = std::move(program.state.startNotice);
  program.state = ProgramState{};
  program.state.startNotice = std::move(startNotice);
  program.work.clear();
  try {
    runScreens(program, table, ScreenId::FinishInterruptedErasing);
  } catch (const ProgramStop& stop) {
    if (stopMessage) *stopMessage = stop.message;
    return stop.exitStatus;
  }
  return 0;
}

}  // namespace mrv
