#include "deletion/finish_erasing.h"

#include "deletion/erasing.h"

namespace mrv {

// Its archive was made before the marker was written, so only the erasing
// is left to do.
ScreenId FinishInterruptedErasingScreen(Program& program) {
  if (!program.files.disk().exists(ERASING_MARKER)) return ScreenId::Title;
  program.console.clearScreen();
  showDeletingNotice(program.console);
  eraseClassesAndReports(program);
  program.state.startNotice = ERASING_FINISHED_NOTICE;
  return ScreenId::Title;
}

}  // namespace mrv
