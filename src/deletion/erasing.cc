#include "deletion/erasing.h"

#include <ctime>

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

std::string archiveFaultMessage(const std::string& reason) {
  return "Cannot copy to " + ARCHIVE_FOLDER + "/: " + reason +
         ". N gives up, any other key tries again";
}

std::string archiveGivenUpNotice(const std::string& reason) {
  return "Nothing was erased: the copy in " + ARCHIVE_FOLDER + "/ could not be made (" + reason +
         ").";
}

std::string archiveMadeNotice(const std::string& name) {
  return "A copy is in " + ARCHIVE_FOLDER + "/" + name + "; merivane restore brings it back";
}

std::string skippedFileMessage(const std::string& name) {
  return " " + name + " is not a plain file and was skipped. Hit any key to continue";
}

namespace {

// The error numbers say little about folders, so the archive folder is
// looked at again: making it (which changes nothing when it is there) fails
// only when something else stands under its name or none can be made, and
// then the disk's own account says why (a read-only folder, say).
std::string archiveFaultWords(Disk& disk, int error) {
  if (disk.makeFolder(ARCHIVE_FOLDER) != 0) {
    if (disk.exists(ARCHIVE_FOLDER)) return "not a folder";
    if (disk.lastFault()) return briefFaultWords(disk.lastFault().errnoValue);
    return "no such folder";
  }
  if (disk.lastFault() && disk.lastFault().trapNumber() == error)
    return briefFaultWords(disk.lastFault().errnoValue);
  switch (error) {
    case errors::PERMISSION_DENIED: return "not writable";
    case errors::DISK_FULL: return "disk full";
    case errors::DISK_NOT_READY:
    case errors::DEVICE_UNAVAILABLE: return "disk not ready";
    case errors::TOO_MANY_FILES: return "too many files";
    default: return "disk failure";
  }
}

// Beeps and waits on row 25 as the error trap does; the row is blank again
// afterwards.
Key askOnRow25(Console& console, const std::string& message) {
  console.beep();
  writeAt(console, 25, 1, message);
  Key key = console.readKey();
  writeAt(console, 25, 1, std::string(SCREEN_COLUMNS - 1, ' '));
  return key;
}

// The free marker, unless what stands under the name is no plain file.
void eraseFile(Program& program, const std::string& name) {
  Disk& disk = program.files.disk();
  if (!disk.exists(name) || disk.isPlainFile(name)) {
    try {
      writeFreeMarker(program.files, name);
      return;
    } catch (const DamagedFile&) {
      // It became something else since it was looked at.
    }
  }
  askOnRow25(program.console, skippedFileMessage(name));
}

}  // namespace

ArchiveOutcome archiveDataFiles(Program& program) {
  Disk& disk = program.files.disk();
  ArchiveOutcome outcome;
  for (;;) {
    // Named by the moment it is made, which a retry after a key moves on.
    std::string failedFile;
    const int error = makeArchive(disk, std::time(nullptr), &outcome.name, &failedFile);
    if (error == 0) {
      outcome.made = true;
      return outcome;
    }
    std::string reason =
        error == NOT_A_DATA_FILE ? "too large to copy" : archiveFaultWords(disk, error);
    if (!failedFile.empty()) reason = failedFile + ", " + reason;
    const Key key = askOnRow25(program.console, archiveFaultMessage(reason));
    if (isLetter(key, 'N') || key == keys::ESCAPE) {
      outcome.reason = reason;
      return outcome;
    }
  }
}

// A write that fails goes to the error trap and is tried again until it is
// done, so every file is erased before the next one is begun.
void eraseClassesAndReports(Program& program) {
  DataFiles& files = program.files;
  files.replaceWhole(ERASING_MARKER, MARKER_TEXT);
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    eraseFile(program, classFileName(c));
    for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
      eraseFile(program, reportFileName(c, r));
      showProgress(program.console, c, r);
    }
  }
  retryUntilDone(files.errorHandler(), [&] { return files.disk().removeFile(ERASING_MARKER); });
}

}  // namespace mrv
