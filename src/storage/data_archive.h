// Copies of all data files, kept in folders named by the time they were
// made (archive/2026-03-01_14.05.09/) beside the data files, so that erasing
// every class and report, or putting an archive back, loses nothing.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "storage/disk.h"

namespace mrv {

inline const std::string ARCHIVE_FOLDER = "archive";
// Inside an archive that left files out: their names, one a line.
inline const std::string LEFT_OUT_LIST = "left-out.txt";

// "2026-03-01_14.05.09": the local time `when`, in an order that sorts,
// with no blank, so that the name is one word on a command line. (Archives
// made before were named with a blank, and still restore.)
std::string archiveStamp(std::time_t when);

// Copies every data file that is a plain file into a new folder beside the
// archives, then renames that folder into place as ARCHIVE_FOLDER/<stamp>
// (" (2)" and so on after it when an archive of that second exists), so an
// archive is whole or absent. A missing data file is left out, and so is a
// pipe or a device, which is never opened; their names are listed in
// LEFT_OUT_LIST. A plain file is copied byte for byte, however damaged or
// large (up to MAX_COPIED_FILE_BYTES). Returns 0 with the archive's name in
// *made, or the error number of the fault, leaving nothing of the copy
// behind; NOT_A_DATA_FILE is a file too large to copy, and *failedFile
// names the data file that could not be read, when one could not.
int makeArchive(Disk& disk, std::time_t when, std::string* made,
                std::string* failedFile = nullptr);

// The data files that the archive read through `archive` left out; none
// for an archive that left out nothing (or was made before such lists).
std::vector<std::string> leftOutFiles(Disk& archive);

// Removes the copies that a killed archiving left in the archive folder.
void removeUnfinishedArchives(Disk& disk);

// The names of the archives there are, newest first.
std::vector<std::string> archiveNames(Disk& disk);

}  // namespace mrv
