// One writer per data folder: the screens and every command that writes
// hold an exclusive lock on LOCK_FILE in the folder, and on the folder
// itself as writers of older versions did, so that two of them never save
// over each other's work. The locks belong to open files, so they go with
// the process however that ends, and no stale lock is ever left.
#pragma once

#include <string>

#include "storage/system_calls.h"

namespace mrv {

// Made when it is missing; it holds nothing and is no data file.
inline const std::string LOCK_FILE = ".merivane.lock";

class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Tries once and never waits. Returns "" once the folder is guarded, or
  // the line that says why not: "merivane is already running on DIR
  // (process 1234)", or why neither lock could be taken. The lock file
  // needs only write and search permission on the folder; the folder's own
  // lock is taken too when the folder can be opened, and a refusal of
  // either refuses. A folder that is not there has nothing to guard: that
  // is "" too, and what follows names the fault.
  std::string take(const std::string& folder);

 private:
  FileDescriptor lockFile_;
  FileDescriptor folder_;
};

}  // namespace mrv
