// The file system behind the data files, kept small so that tests can put a
// fake one in its place and make any operation fail.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace mrv {

std::string lowerCase(std::string text);

struct Disk {
  virtual ~Disk() = default;
  // Each returns 0 or an error number of the error trap.
  virtual int read(const std::string& name, std::string* bytes) = 0;
  // Replaces the whole file; afterwards it holds either its old content or
  // all of `bytes`, never a part.
  virtual int replace(const std::string& name, const std::string& bytes) = 0;
  virtual bool exists(const std::string& name) = 0;
};

// Data files in one directory. Names are matched without regard to letter
// case: an existing file of any spelling is read and replaced under its own
// name; a new file gets the name as the program spells it ("class2.R7").
class DirectoryDisk : public Disk {
 public:
  explicit DirectoryDisk(std::string directory = ".") : directory_(std::move(directory)) {}
  int read(const std::string& name, std::string* bytes) override;
  int replace(const std::string& name, const std::string& bytes) override;
  bool exists(const std::string& name) override;
  // The path the name resolves to.
  std::string resolve(const std::string& name) const;

 private:
  std::string directory_;
};

// Maps a system error (errno) to the trap's error numbers.
int errorNumberForErrno(int errnoValue);

// In memory, for tests. Names match without regard to case, and a file keeps
// the spelling it was first stored under.
class MemoryDisk : public Disk {
 public:
  int read(const std::string& name, std::string* bytes) override;
  int replace(const std::string& name, const std::string& bytes) override;
  bool exists(const std::string& name) override;

  void put(const std::string& name, const std::string& bytes);
  // The content of a file; empty when it does not exist.
  std::string contents(const std::string& name) const;
  // The spelling under which a file is stored, or "" when it does not exist.
  std::string storedName(const std::string& name) const;
  void remove(const std::string& name);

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

 private:
  struct Entry {
    std::string name;
    std::string bytes;
  };
  std::map<std::string, Entry> files_;  // keyed by the name in small letters
  int writeError_ = 0, writeFailures_ = 0;
  std::string failingFile_;
  int failingFileError_ = 0;
  int readError_ = 0, readFailures_ = 0;
};


}  // namespace mrv
