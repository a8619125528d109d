/*
 * Holds files, folders and non-plain entries in three maps keyed by the whole path in small
 * letters, with the spelling kept in the value. Nothing links a file to its folder: containment is
 * a test on the key's prefix up to a "/". Reads and replaces use up a failure set by the test
 * before they touch the maps, and only then count as done. The helpers put, contents, storedName
 * and remove pass by both failures and counters, so a test can arrange and inspect the disk
 * without disturbing either.
 */
#include "testing/memory_disk.h"

#include "storage/error_handler.h"

namespace mrv {

int MemoryDisk::read(const std::string& name, std::string* bytes) {
  // Tested ahead of the set failures, so reading a pipe does not use one up.
  if (nonPlain_.count(lowerCase(name))) {
    ++nonPlainReads;
    return errors::DEVICE_IO;
  }
  if (readFailures_ > 0) {
    --readFailures_;
    return readError_;
  }
  auto it = files_.find(lowerCase(name));
  if (it == files_.end()) return errors::FILE_NOT_FOUND;
  // Counted before the size is judged, so a file that is too large still counts as read.
  ++reads;
  // As the real disk does not read a file that no data file can be.
  if (it->second.bytes.size() > MAX_DATA_FILE_BYTES) return NOT_A_DATA_FILE;
  *bytes = it->second.bytes;
  return 0;
}

// Faults as read has them; only the size is not judged.
int MemoryDisk::readCopy(const std::string& name, std::string* bytes) {
  // Going through read means that a copy uses up set failures and raises the counters too.
  const int result = read(name, bytes);
  if (result != NOT_A_DATA_FILE) return result;
  *bytes = files_.at(lowerCase(name)).bytes;
  return 0;
}

int MemoryDisk::replace(const std::string& name, const std::string& bytes) {
  writeAttempts.push_back(name);
  // The failure set for one file goes first and leaves the general count as it was. An empty
  // failingFile_ means none is set, and clearing it makes the failure happen once.
  if (!failingFile_.empty() && lowerCase(name) == failingFile_) {
    failingFile_.clear();
    return failingFileError_;
  }
  if (writeFailures_ > 0) {
    --writeFailures_;
    return writeError_;
  }
  ++writes;
  put(name, bytes);
  return 0;
}

bool MemoryDisk::exists(const std::string& name) {
  const std::string key = lowerCase(name);
  return files_.count(key) > 0 || nonPlain_.count(key) > 0 || folders_.count(key) > 0;
}

bool MemoryDisk::isPlainFile(const std::string& name) { return files_.count(lowerCase(name)) > 0; }

int MemoryDisk::makeFolder(const std::string& name) {
  const std::string key = lowerCase(name);
  // A folder that is already there is no error: emplace then keeps its first spelling.
  if (files_.count(key) || nonPlain_.count(key)) return errors::DEVICE_IO;
  folders_.emplace(key, name);
  return 0;
}

namespace {

// Whether `key` lies in the folder; `directly`: not in a folder inside it.
bool isInside(const std::string& key, const std::string& folderKey, bool directly) {
  // The added "/" keeps "older/x" out of "old". The search then starts behind that slash: for
  // "old/a/b" it starts at 4, finds the slash at 5, and so "b" is not directly inside.
  if (!key.starts_with(folderKey + "/")) return false;
  return !directly || key.find('/', folderKey.size() + 1) == std::string::npos;
}

// The spelling of a moved name: the new folder, then the rest as it was.
std::string movedName(const std::string& name, size_t oldLength, const std::string& to) {
  // Cut by length, since the stored prefix may differ from the old name in case: "Old/A.txt" with
  // length 3 and "New" gives "New/A.txt".
  return to + name.substr(oldLength);
}

}  // namespace

std::vector<std::string> MemoryDisk::folders(const std::string& folder) {
  std::vector<std::string> names;
  const std::string key = lowerCase(folder);
  for (const auto& [k, spelled] : folders_)
    if (isInside(k, key, true)) names.push_back(spelled.substr(folder.size() + 1));
  return names;
}

int MemoryDisk::renameFolder(const std::string& from, const std::string& to) {
  const std::string source = lowerCase(from), target = lowerCase(to);
  // exists looks at all three maps, so a new name that differs from the old only in case is
  // refused as well.
  if (!folders_.count(source) || exists(to)) return errors::DEVICE_IO;
  // Map keys cannot be changed in place, so each map is built anew from the moved spellings.
  // Renaming "a" to "b" turns "a/x/y" into "b/x/y" at whatever depth.
  std::map<std::string, Entry> files;
  for (auto& [key, entry] : files_) {
    if (key == source || isInside(key, source, false))
      entry.name = movedName(entry.name, from.size(), to);
    files[lowerCase(entry.name)] = entry;
  }
  files_ = files;
  std::map<std::string, std::string> folders;
  for (auto& [key, spelled] : folders_) {
    std::string name = key == source || isInside(key, source, false)
                           ? movedName(spelled, from.size(), to)
                           : spelled;
    folders[lowerCase(name)] = name;
  }
  folders_ = folders;
  return 0;
}

int MemoryDisk::removeFile(const std::string& name) {
  // Counts calls, not files: a name that is not stored also raises it and returns 0.
  ++removals;
  files_.erase(lowerCase(name));
  return 0;
}

int MemoryDisk::removeFolder(const std::string& name) {
  const std::string key = lowerCase(name);
  // Checked before anything is erased, so a refused removal changes nothing.
  for (const auto& [k, spelled] : folders_)
    if (isInside(k, key, false)) return errors::DEVICE_IO;
  std::erase_if(files_, [&](const auto& item) { return isInside(item.first, key, true); });
  std::erase_if(nonPlain_, [&](const auto& item) { return isInside(item.first, key, true); });
  folders_.erase(key);
  return 0;
}

std::vector<std::string> MemoryDisk::fileNames() const {
  std::vector<std::string> names;
  // The order is that of the small-letter keys, so "a" comes before "B".
  for (const auto& [key, entry] : files_) names.push_back(entry.name);
  return names;
}

void MemoryDisk::put(const std::string& name, const std::string& bytes) {
  auto it = files_.find(lowerCase(name));
  if (it == files_.end())
    files_[lowerCase(name)] = Entry{name, bytes};
  else
    it->second.bytes = bytes;
}

std::string MemoryDisk::contents(const std::string& name) const {
  auto it = files_.find(lowerCase(name));
  return it == files_.end() ? std::string() : it->second.bytes;
}

std::string MemoryDisk::storedName(const std::string& name) const {
  auto it = files_.find(lowerCase(name));
  return it == files_.end() ? std::string() : it->second.name;
}

void MemoryDisk::remove(const std::string& name) { files_.erase(lowerCase(name)); }

}  // namespace mrv
