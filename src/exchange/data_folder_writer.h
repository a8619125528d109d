// What the screens and every command that writes do first on the data
// folder: take its lock, so that no other copy of the program writes there
// meanwhile, then clear away what a killed run left behind and finish a
// restore, then a deletion of a class, that was cut short.
#pragma once

#include <string>

#include "storage/data_folder_lock.h"

namespace mrv {

class DataFolderWriter {
 public:
  // Returns "" once the folder is this program's to write, with the
  // sentences about a finished restore or deletion (or "") in *notice; otherwise the
  // line that names the other copy running there, and nothing was done.
  // Throws CommandFailed when a restore cut short cannot be finished.
  std::string begin(const std::string& folder, std::string* notice);

 private:
  DataFolderLock lock_;
};

}  // namespace mrv
