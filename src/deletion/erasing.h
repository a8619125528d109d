// Erasing every class and report set: an archive of all data files first,
// then each class and report file gets its free marker again. A marker file
// is there from before the first file is erased until after the last, so
// that an erasing cut short (a crash, a kill) is finished at the next start
// rather than leaving free classes beside the report sets of old ones.
#pragma once

#include <string>

#include "shell/program.h"
#include "storage/file_names.h"

namespace mrv {

// "Deleting Data. Please Wait." at row 16, blinking light red.
void showDeletingNotice(Console& console);

// What came of the copy made before an erasing.
struct ArchiveOutcome {
  bool made = false;
  std::string name;    // of the archive in ARCHIVE_FOLDER, when it was made
  std::string reason;  // in words, when the user gave the copy up
};

// Row 25 while a copy that failed waits for the user's choice, and the
// main menu's row 25 after the user gave it up.
std::string archiveFaultMessage(const std::string& reason);
std::string archiveGivenUpNotice(const std::string& reason);
// The main menu's row 25 after an erasing: where the copy is kept.
std::string archiveMadeNotice(const std::string& name);
// Row 25 when something other than a plain file stands in a data file's place.
std::string skippedFileMessage(const std::string& name);

// A copy of the data files in the archive folder. A fault is shown on row
// 25 in words; N or Escape gives the copy up, any other key tries the whole
// copy again.
ArchiveOutcome archiveDataFiles(Program& program);

// The marker, the 45 free markers with their progress on rows 20 and 21,
// then the marker removed. A fault is retried after a key, file by file. A
// pipe, a folder or a device in a file's place is named, waits for a key
// and is left as it is, so that the erasing still ends and its marker goes.
void eraseClassesAndReports(Program& program);

}  // namespace mrv
