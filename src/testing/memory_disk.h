// A disk in memory for tests, which can be told to fail any operation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "storage/disk.h"
#include "storage/letter_case.h"

namespace mrv {

// Names match without regard to case, and a file keeps the spelling it
// was first stored under.
class MemoryDisk : public Disk {
 public:
  int read(const std::string& name, std::string* bytes) override;
  int replace(const std::string& name, const std::string& bytes) override;
  bool exists(const std::string& name) override;
  int readCopy(const std::string& name, std::string* bytes) override;
  bool isPlainFile(const std::string& name) override;
  int makeFolder(const std::string& name) override;
  std::vector<std::string> folders(const std::string& folder) override;
  int renameFolder(const std::string& from, const std::string& to) override;
  int removeFile(const std::string& name) override;
  int removeFolder(const std::string& name) override;

  void put(const std::string& name, const std::string& bytes);
  // The content of a file; empty when it does not exist.
  std::string contents(const std::string& name) const;
  // The spelling under which a file is stored, or "" when it does not exist.
  std::string storedName(const std::string& name) const;
  void remove(const std::string& name);
  // A name that exists but is no plain file, such as a pipe; reading it is
  // counted in `nonPlainReads` and fails.
  void putNonPlain(const std::string& name) { nonPlain_[lowerCase(name)] = name; }
  int nonPlainReads = 0;
  // The names of every file stored, in the spelling stored, sorted.
  std::vector<std::string> fileNames() const;

  // The next `count` writes (or reads) fail with `error` and change nothing.
  void failNextWrites(int error, int count = 1) { writeError_ = error, writeFailures_ = count; }
  // The next write of that one file fails with `error`.
  void failNextWriteOf(const std::string& name, int error) {
    failingFile_ = lowerCase(name), failingFileError_ = error;
  }
  // Every write tried, in order, failed ones included.
  std::vector<std::string> writeAttempts;
  void failNextReads(int error, int count = 1) { readError_ = error, readFailures_ = count; }
  int writes = 0;
  int reads = 0;
  int removals = 0;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
  };
  std::map<std::string, Entry> files_;  // keyed by the name in small letters
  std::map<std::string, std::string> folders_, nonPlain_;  // likewise
  int writeError_ = 0, writeFailures_ = 0;
  std::string failingFile_;
  int failingFileError_ = 0;
  int readError_ = 0, readFailures_ = 0;
};

}  // namespace mrv
