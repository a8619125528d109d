/*
 * Reads the data files of a real folder through DirectoryDisk, so that its state can be compared
 * between two moments.
 */
#include "testing/data_snapshot.h"

#include "storage/data_folder_lock.h"
#include "storage/disk.h"
#include "storage/file_names.h"

namespace mrv {

namespace fs = std::filesystem;

std::string dataFileBytes(const fs::path& path) {
  DirectoryDisk disk(path.parent_path());
  std::string bytes;
  return disk.read(path.filename(), &bytes) == 0 ? bytes : "<unreadable>";
}

DataSnapshot snapshotDataFiles(const std::string& directory) {
  DataSnapshot files;
  // A file that fails to read still gets its entry, so it shows as a changed value and not as a
  // lost name.
  for (const std::string& name : dataFileNames())
    files[name] = dataFileBytes(fs::path(directory) / name);
  return files;
}

std::vector<std::string> filesLeftAside(const fs::path& directory) {
  std::vector<std::string> names;
  // directory_iterator would throw on a missing folder.
  if (!fs::exists(directory)) return names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename();
    if (name.starts_with(".") && name != LOCK_FILE) names.push_back(name);
  }
  return names;
}

}  // namespace mrv
