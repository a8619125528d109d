#include "shell/run_program.h"

#include "shell/program_stop.h"
#include "shell/screen_loop.h"

namespace mrv {

int runProgram(Program& program, const ScreenTable& table, ProgramStop* stop) {
  program.console.clearScreen();
  // What was done before the screens (a step cut short, finished) is
  // still to be said on the title screen.
  std::string startNotice = std::move(program.state.startNotice);
  std::string menuNotice = std::move(program.state.menuNotice);
  program.state = ProgramState{};
  program.state.startNotice = std::move(startNotice);
  program.state.menuNotice = std::move(menuNotice);
  program.work.clear();
  try {
    runScreens(program, table, ScreenId::FinishInterruptedErasing);
  } catch (const ProgramStop& stopped) {
    if (stop) *stop = stopped;
    return stopped.exitStatus;
  }
  return 0;
}

}  // namespace mrv
