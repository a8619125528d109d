/*
 * Prepares the program on its in-memory disk with a fixed date, then runs its screens and turns
 * each way of ending, by exception or return, into an Ended value.
 */
#include "testing/test_rig.h"

#include <sstream>

#include "app/screen_table.h"
#include "setup/new_installation.h"
#include "shell/program_stop.h"
#include "shell/run_program.h"
#include "shell/screen_loop.h"

namespace mrv {

TestRig::TestRig(bool installed) {
  if (installed) {
    std::ostringstream ignored;
    makeNewInstallation(disk, ignored);
  }
  program.state.todayDate = "Jan 5,1994";
}

TestRig::Ended TestRig::run(ScreenId first) {
  try {
    runScreens(program, screenTable(), first);
  } catch (const ScriptEnded&) {
    return Ended::ScriptRanOut;
  } catch (const ProgramStop& stop) {
    exitStatus = stop.exitStatus;
    stopMessage = stop.message;
    return Ended::ProgramStopped;
  }
  // A normal return leaves exitStatus and stopMessage as an earlier run set them.
  return Ended::ProgramEnded;
}

TestRig::Ended TestRig::runFromStart() {
  try {
    ProgramStop stop;
    exitStatus = runProgram(program, screenTable(), &stop);
    stopMessage = stop.message;
  } catch (const ScriptEnded&) {
    return Ended::ScriptRanOut;
  }
  // Here the status alone decides, while run() goes by a thrown ProgramStop.
  return exitStatus == 0 ? Ended::ProgramEnded : Ended::ProgramStopped;
}

}  // namespace mrv
