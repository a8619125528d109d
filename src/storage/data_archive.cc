#include "storage/data_archive.h"

#include <algorithm>

#include "storage/error_handler.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

const std::string UNFINISHED_SUFFIX = ".part";

std::string inArchives(const std::string& name) { return ARCHIVE_FOLDER + "/" + name; }

// A copy that was cut short (its name begins with a point) is no archive.
bool isUnfinished(const std::string& name) {
  return name.starts_with(".") && name.ends_with(UNFINISHED_SUFFIX);
}

// Copies cut short by a crash, so that they do not pile up unseen.
void removeUnfinishedCopies(Disk& disk) {
  for (const std::string& name : disk.folders(ARCHIVE_FOLDER))
    if (isUnfinished(name)) disk.removeFolder(inArchives(name));
}

int copyDataFiles(Disk& disk, const std::string& folder) {
  for (const std::string& name : dataFileNames()) {
    if (!disk.isPlainFile(name)) continue;
    std::string bytes;
    int error = disk.read(name, &bytes);
    if (error == errors::FILE_NOT_FOUND) continue;  // gone since it was looked at
    if (error == 0) error = disk.replace(folder + "/" + name, bytes);
    if (error != 0) return error;
  }
  return 0;
}

std::string freeArchiveName(Disk& disk, const std::string& stamp) {
  std::string name = stamp;
  for (int n = 2; disk.exists(inArchives(name)); ++n) name = stamp + " (" + std::to_string(n) + ")";
  return name;
}

}  // namespace

std::string archiveStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
  return text;
}

int makeArchive(Disk& disk, std::time_t when, std::string* made) {
  if (int error = disk.makeFolder(ARCHIVE_FOLDER)) return error;
  removeUnfinishedCopies(disk);
  const std::string stamp = archiveStamp(when);
  const std::string unfinished = inArchives("." + stamp + UNFINISHED_SUFFIX);
  int error = disk.makeFolder(unfinished);
  if (error == 0) error = copyDataFiles(disk, unfinished);
  std::string name;
  if (error == 0) {
    name = freeArchiveName(disk, stamp);
    error = disk.renameFolder(unfinished, inArchives(name));
  }
  if (error != 0) {
    disk.removeFolder(unfinished);
    return error == errors::FILE_NOT_FOUND ? errors::PERMISSION_DENIED : error;
  }
  if (made) *made = name;
  return 0;
}

std::vector<std::string> archiveNames(Disk& disk) {
  std::vector<std::string> names;
  for (const std::string& name : disk.folders(ARCHIVE_FOLDER))
    if (!name.starts_with(".")) names.push_back(name);
  std::sort(names.rbegin(), names.rend());
  return names;
}

}  // namespace mrv
