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

// The bytes are copied as they are, never parsed: a damaged file is kept
// as it was, so that nothing stands in the way of the erasing.
int copyDataFiles(Disk& disk, const std::string& folder, std::string* failedFile) {
  std::string leftOut;
  for (const std::string& name : dataFileNames()) {
    std::string bytes;
    // Gone since it was looked at, or never there.
    int error = disk.isPlainFile(name) ? disk.readCopy(name, &bytes) : errors::FILE_NOT_FOUND;
    if (error == errors::FILE_NOT_FOUND) {
      leftOut += name + "\n";
      continue;
    }
    if (error != 0) {
      if (failedFile) *failedFile = name;
      return error;
    }
    if (int copyError = disk.replace(folder + "/" + name, bytes)) return copyError;
  }
  // So that a restore knows these were left out on purpose, not lost since.
  return leftOut.empty() ? 0 : disk.replace(folder + "/" + LEFT_OUT_LIST, leftOut);
}

std::string freeArchiveName(Disk& disk, const std::string& stamp) {
  std::string name = stamp;
  for (int n = 2; disk.exists(inArchives(name)); ++n) name = stamp + "-" + std::to_string(n);
  return name;
}

}  // namespace

std::string archiveStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d_%H.%M.%S", &local);
  return text;
}

// Copies cut short by a crash, so that they do not pile up unseen.
void removeUnfinishedArchives(Disk& disk) {
  for (const std::string& name : disk.folders(ARCHIVE_FOLDER))
    if (isUnfinished(name)) disk.removeFolder(inArchives(name));
}

int makeArchive(Disk& disk, std::time_t when, std::string* made, std::string* failedFile) {
  if (int error = disk.makeFolder(ARCHIVE_FOLDER)) return error;
  removeUnfinishedArchives(disk);
  const std::string stamp = archiveStamp(when);
  const std::string unfinished = inArchives("." + stamp + UNFINISHED_SUFFIX);
  int error = disk.makeFolder(unfinished);
  if (error == 0) error = copyDataFiles(disk, unfinished, failedFile);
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

std::vector<std::string> leftOutFiles(Disk& archive) {
  std::vector<std::string> names;
  std::string list;
  if (archive.read(LEFT_OUT_LIST, &list) != 0) return names;
  const std::vector<std::string> known = dataFileNames();
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = list.find('\n', start);
    // A last line without a newline ends at the list's end; start then becomes size + 1 and the
    // loop stops.
    if (end == std::string::npos) end = list.size();
    const std::string name = list.substr(start, end - start);
    // Lines that dataFileNames does not know are dropped.
    if (std::find(known.begin(), known.end(), name) != known.end()) names.push_back(name);
    start = end + 1;
  }
  return names;
}

}  // namespace mrv
