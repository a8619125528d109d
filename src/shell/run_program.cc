#include "shell/run_program.h"

#include "shell/program_stop.h"
#include "shell/screen_loop.h"

namespace mrv {

int runProgram(Program& program, const ScreenTable& table, std::string* stopMessage) {
  program.console.clearScreen();
  program.state = ProgramState{};
  try {
    runScreens(program, table, ScreenId::FinishInterruptedErasing);
  } catch (const ProgramStop& stop) {
    if (stopMessage) *stopMessage = stop.message;
    return stop.exitStatus;
  }
  return 0;
}

}  // namespace mrv
