// The file system behind the data files, kept small so that tests can put a
// fake one in its place and make any operation fail.
#pragma once

#include <string>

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

}  // namespace mrv
