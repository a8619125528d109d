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

// A copy of the data files in the archive folder; a fault shows the disk
// message and the whole copy is tried again after a key.
void archiveDataFiles(Program& program);

// The marker, the 45 free markers with their progress on rows 20 and 21,
// then the marker removed. A fault is retried after a key, file by file.
void eraseClassesAndReports(Program& program);

}  // namespace mrv
