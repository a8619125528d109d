// The files a PDF printer writes aside before it names them:
// ".<name>.merivane-XXXXXX" in the PDF folder, locked by their writer until
// they have their names, so that a start can tell the files of a killed
// run from those of a copy still running. Plain file work, with no part of
// the PDF making, so that a start can clear the folder before any printing.
#pragma once

#include <string>

namespace mrv {

// A new, locked aside file for `name` in `directory`: its descriptor, or -1
// with errno set. `aside` gets its path.
int makeLockedAsidePdf(const std::string& directory, const std::string& name, std::string& aside);

// Removes the aside files in `directory` that no running writer holds.
void removeAbandonedPdfFiles(const std::string& directory);

}  // namespace mrv
