// `merivane archives` and `merivane restore`: the copies made before "Delete
// all" (and before a restore), listed and put back.
#pragma once

#include <ostream>
#include <string>

namespace mrv {

// One line per archive in the data directory, newest first: its name, its
// number of report sets and its class names, and any file that is damaged
// or missing in it. Returns how many there are.
int listArchives(const std::string& dataDirectory, std::ostream& out);

// Reads every file of the archive (a folder, or the name of one in the
// archive folder) first and refuses, changing nothing, when one is missing
// (and not listed as left out) or damaged; then archives the current files
// and puts the archive's files in place, each replaced whole, between the
// writing and the removal of RESTORE_MARKER. Throws CommandFailed.
void restoreArchive(const std::string& dataDirectory, const std::string& archive,
                    std::ostream& out);

// A restore that was cut short, finished from the archive its marker
// names. Returns the sentence that says so, or "" when there was none.
// Throws CommandFailed when the archive cannot be read any more.
std::string finishUnfinishedRestore(const std::string& dataDirectory);

}  // namespace mrv
