/*
 * Gathers the regular files of a few folders and narrows them to the class lists worth showing.
 * Folders are searched in a fixed order, and each file carries its folder's label, which the
 * filter uses again. Files are then judged by ending, by the printer's file name and by their
 * first bytes, before being sorted and cut to the number wanted. A folder or file that cannot be
 * read drops out without an error, so the menu can still show the rest.
 */
#include "classes/import/class_list_shelf.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "classes/import/class_import.h"
#include "classes/import/class_list_reader.h"
#include "storage/disk.h"
#include "storage/letter_case.h"

namespace mrv {

namespace {

// Enough for any header line; even, so that UTF-16 is not cut in a unit.
constexpr std::size_t HEADER_BYTES = 4096;
const std::string PRINTER_FILE = "printout.txt";

// A name needs something before its ending: "a.csv" has five characters and passes, ".csv" alone
// does not.
bool hasListEnding(const std::string& name) {
  const std::string lower = lowerCase(name);
  for (const char* ending : {".csv", ".tsv", ".txt"})
    if (lower.size() > 4 && lower.ends_with(ending)) return true;
  return false;
}

void addFilesOf(const std::string& folder, const std::string& label,
                std::vector<ShelfFile>& found) {
  std::error_code error;
  // A folder that is missing or cannot be read holds nothing to offer.
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    struct stat status {};
    const std::string path = entry->path().string();
    // stat follows links, so a link to a regular file counts. Folders, pipes and entries that have
    // just vanished are skipped.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    // Seconds and nanoseconds become one number, so files saved within the same second still sort
    // by age.
    found.push_back({path, entry->path().filename().string(), label,
                     static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 +
                         status.st_mtim.tv_nsec});
  }
}

}  // namespace

std::vector<ShelfFile> FolderShelf::files() {
  std::vector<std::pair<std::string, std::string>> folders = {{dataFolder_, "data folder"}};
  if (!home_.empty()) {
    folders.push_back({home_, "home folder"});
    folders.push_back({home_ + "/Downloads", "Downloads"});
    folders.push_back({home_ + "/Documents", "Documents"});
  }
  std::vector<ShelfFile> found;
  for (size_t i = 0; i < folders.size(); ++i) {
    // A data folder that is the home folder is looked in once.
    bool seen = false;
    std::error_code error;
    // Compares the folders themselves, not their spelling. A missing folder sets `error` and
    // counts as not equal. The earlier label wins, so a shared folder stays "data folder".
    for (size_t j = 0; j < i; ++j)
      seen = seen || std::filesystem::equivalent(folders[i].first, folders[j].first, error);
    if (!seen) addFilesOf(folders[i].first, folders[i].second, found);
  }
  return found;
}

std::string FolderShelf::firstBytes(const std::string& path, std::size_t count) {
  return readFirstBytes(path, count);
}

std::string FolderShelf::read(const std::string& path) { return readClassListFile(path); }

std::vector<ShelfFile> offeredClassLists(FileShelf& shelf, std::size_t most) {
  std::vector<ShelfFile> offered;
  for (ShelfFile& file : shelf.files()) {
    if (!hasListEnding(file.name)) continue;
    if (file.folder == "data folder" && lowerCase(file.name) == PRINTER_FILE) continue;
    try {
      if (!hasNameHeader(shelf.firstBytes(file.path, HEADER_BYTES))) continue;
    } catch (const ImportRefused&) {
      // One unreadable file is left out and the others are still offered.
      continue;
    }
    offered.push_back(std::move(file));
  }
  // Files with equal times keep the shelf's order. The cut comes after the sort, so the oldest
  // files are the ones dropped.
  std::stable_sort(offered.begin(), offered.end(), [](const ShelfFile& a, const ShelfFile& b) {
    return a.modified > b.modified;
  });
  if (offered.size() > most) offered.resize(most);
  return offered;
}

}  // namespace mrv
