#include "deletion/erasing.h"

#include <ctime>

#include "classes/class_files.h"
#include "shell/screen_kit.h"
#include "storage/data_archive.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

constexpr int BLINKING_LIGHT_RED = colours::LIGHT_RED + BLINK;

const std::string MARKER_TEXT =
    "merivane began erasing all classes and reports here and finishes it at its next start.\r\n";

void showProgress(Console& console, int classNumber, int reportNumber) {
  console.moveCursor(20, 30);
  console.writeLine(" Class: " + screenNumber(static_cast<float>(classNumber)));
  console.moveCursor(21, 30);
  console.writeLine("Report: " + screenNumber(static_cast<float>(reportNumber)));
  // Nothing waits for a key until the erasing is over, so the screen is
  // pushed out here for the user to watch it go.
  console.refresh();
}

}  // namespace

void showDeletingNotice(Console& console) {
  writeAt(console, 16, 30, BLINKING_LIGHT_RED, "Deleting Data. Please Wait.");
  console.setColour(colours::NORMAL);
  console.refresh();
}

void archiveDataFiles(Program& program) {
  DataFiles& files = program.files;
  const std::time_t now = std::time(nullptr);
  retryUntilDone(files.errorHandler(), [&] { return makeArchive(files.disk(), now, nullptr); });
}

// A write that fails goes to the error trap and is tried again until it is
// done, so every file is erased before the next one is begun.
void eraseClassesAndReports(Program& program) {
  DataFiles& files = program.files;
  files.replaceWhole(ERASING_MARKER, MARKER_TEXT);
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    writeFreeClassSlot(files, std::to_string(c));
    for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
      writeFreeMarker(files, reportFileName(c, r));
      showProgress(program.console, c, r);
    }
  }
  retryUntilDone(files.errorHandler(), [&] { return files.disk().removeFile(ERASING_MARKER); });
}

}  // namespace mrv
