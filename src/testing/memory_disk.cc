#include "testing/memory_disk.h"

#include "storage/error_handler.h"

namespace mrv {

int MemoryDisk::read(const std::string& name, std::string* bytes) {
  if (readFailures_ > 0) {
    --readFailures_;
    return readError_;
  }
  auto it = files_.find(lowerCase(name));
  if (it == files_.end()) return errors::FILE_NOT_FOUND;
  ++reads;
  *bytes = it->second.bytes;
  return 0;
}

int MemoryDisk::replace(const std::string& name, const std::string& bytes) {
  writeAttempts.push_back(name);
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
  return files_.count(lowerCase(name)) > 0;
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
