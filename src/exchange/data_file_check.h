// Reading a data file as the program would, only to learn whether it can
// be read: by `check`, before a restore and for the list of archives.
#pragma once

#include <optional>
#include <string>

#include "storage/data_files.h"
#include "storage/disk.h"

namespace mrv {

// Reads the named data file (one of dataFileNames()) with the program's own
// loader; a free class or report slot reads only as far as its marker.
// Throws DamagedFile, or DiskFault when `files` reports to a ThrowingHandler.
void readDataFile(DataFiles& files, const std::string& name);

// What keeps the file from being read ("missing", "not a plain file",
// "item 9: not a number"), or nothing when it reads. `files` must read from
// `disk` and report to a ThrowingHandler.
std::optional<std::string> dataFileProblem(Disk& disk, DataFiles& files, const std::string& name);

}  // namespace mrv
