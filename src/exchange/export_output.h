// Where `export -o` writes: a file replaced the safe way (written beside
// it and renamed over it), or a device or pipe written straight into; never
// one of the data files or a file in the archives, under any name or
// through any link.
#pragma once

#include <string>

namespace mrv {

// Throws CommandFailed with the fault in words ("PATH is a folder", "PATH
// cannot be written: no space left on the device").
void writeExportOutput(const std::string& dataDirectory, const std::string& path,
                       const std::string& bytes);

}  // namespace mrv
