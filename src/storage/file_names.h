// The names of the data files. The program spells them in small letters;
// the disk matches them without regard to case.
#pragma once

#include <string>
#include <vector>

namespace mrv {

inline const std::string SETTINGS_FILE = "mrv3.dat";
// Beside the data files while a many-file step is under way: "Delete all"
// erasing every class and report, a restore putting an archive back, one
// class deleted with its report sets. A
// start, or a command that writes, that finds one finishes the step.
inline const std::string ERASING_MARKER = "mrv3.erasing";
inline const std::string RESTORE_MARKER = "mrv3.restoring";
// Deleting one class frees nine files; this one names them.
inline const std::string DELETING_MARKER = "mrv3.deleting";

std::string classFileName(int classNumber);                    // "class3"
std::string reportFileName(int classNumber, int reportNumber);  // "class3.R2"

// All 46: the settings, the 5 class files, the 40 report files.
std::vector<std::string> dataFileNames();

}  // namespace mrv
