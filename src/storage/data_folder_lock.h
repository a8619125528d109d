// One writer per data folder: the screens and every command that writes
// hold an exclusive lock on the folder itself, so that two of them never
// save over each other's work. The lock belongs to the open folder, so it
// goes with the process however that ends, and no stale lock is ever left.
#pragma once

#include <string>

#include "storage/system_calls.h"

namespace mrv {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Tries once and never waits. Returns "" once the lock is held, or the
  // line that names the holder: "merivane is already running on DIR
  // (process 1234)". A folder that cannot be opened has nothing to guard;
  // that is "" too, and what follows names the fault.
  std::string take(const std::string& folder);

 private:
  FileDescriptor held_;
};

}  // namespace mrv
