// `merivane import`: a class list from a spreadsheet becomes a new class.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "storage/disk.h"

namespace mrv {

// Reads the CSV file at `path` (a "name" column, or "first name" and "last
// name" columns) and writes a new class into the lowest free slot, named
// `className` or else after the file. Writes nothing when anything is
// wrong: throws CommandFailed naming the line and the reason. Says what it
// made on `out`.
void importClassList(Disk& disk, const std::string& path,
                     const std::optional<std::string>& className, std::ostream& out);

}  // namespace mrv
