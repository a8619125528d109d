// What a start finds to mend before anything else is done in the data
// folder, and what every command that writes does first there: take the
// folder's lock, so that no other copy of the program writes there
// meanwhile; clear away what a killed run left behind; finish a restore,
// then a deletion of one class, and the naming of a PDF run, that were cut
// short; and, before the title screen, finish an erasing of all classes and
// reports that was cut short.
#pragma once

#include <string>

#include "storage/data_folder_lock.h"

namespace mrv {

struct Program;
enum class ScreenId;

class DataFolderWriter {
 public:
  // Returns "" once the folder is this program's to write, with the
  // sentences about a finished restore or deletion (or "") in *notice; otherwise the
  // line that names the other copy running there, and nothing was done.
  // Throws CommandFailed when a restore or a deletion cut short cannot be
  // finished, or when a marker of a step cut short is no plain file.
  std::string begin(const std::string& folder, std::string* notice);
  // What begin said of a print run whose naming it finished, or "".
  const std::string& namingNotice() const { return namingNotice_; }

 private:
  DataFolderLock lock_;
  std::string namingNotice_;
};

inline const std::string ERASING_FINISHED_NOTICE =
    " Erasing all classes and reports was cut short last time; it is now finished.";

// The first screen: an erasing cut short is finished, showing its
// progress, and the title screen says so on row 25.
ScreenId FinishInterruptedErasingScreen(Program& program);

}  // namespace mrv
