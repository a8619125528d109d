// What stands in the place of a data file or a marker, told before
// anything is written there: a step that would stop half-way at a FIFO, a
// folder or a link that leads nowhere is refused before it begins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/disk.h"

namespace mrv {

// Why `path` cannot be replaced whole ("a FIFO", "a folder", "a link that
// leads nowhere", "write-protected"), or nothing when it can, or when
// nothing is there and it can be made.
std::optional<std::string> unwritablePlace(const std::string& path);

// What is not a plain file of those that are there (a link to one counts
// as one): "a FIFO", "a folder", "a device", "a socket", "a link that leads
// nowhere"; nothing for a plain file or nothing at all.
std::optional<std::string> notPlainFile(const std::string& path);

// Each of `names` in the folder of `disk` whose place cannot be written,
// as "class3.R4 (a FIFO)".
std::vector<std::string> unwritablePlaces(const DirectoryDisk& disk,
                                          const std::vector<std::string>& names);

// When a marker of a step cut short is there but is no plain file, the
// message that names it and says what to do; "" otherwise.
std::string strangeMarkerMessage(const DirectoryDisk& disk);

}  // namespace mrv
