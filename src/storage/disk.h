// The file system behind the data files, kept small so that tests can put a
// fake one in its place and make any operation fail.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mrv {

// Larger than any layout can need, many times over: a bigger file cannot be
// one of the program's and is not read at all.
inline constexpr std::size_t MAX_DATA_FILE_BYTES = 256 * 1024;

// What read and replace return, instead of an error number, for a name
// that can never hold a data file: a directory, a device, or a file larger
// than MAX_DATA_FILE_BYTES. Trying again cannot help.
inline constexpr int NOT_A_DATA_FILE = -1;

struct Disk {
  virtual ~Disk() = default;
  // Each returns 0, NOT_A_DATA_FILE or an error number of the error trap.
  virtual int read(const std::string& name, std::string* bytes) = 0;
  // Replaces the whole file; afterwards it holds either its old content or
  // all of `bytes`, never a part.
  virtual int replace(const std::string& name, const std::string& bytes) = 0;
  virtual bool exists(const std::string& name) = 0;

  // The rest serve the archives kept in a folder beside the data files. A
  // name may reach into a folder ("archive/x/class1"); such a name is taken
  // as it is spelled.

  // A plain file, or a link to one; not a pipe, a device or a folder, which
  // nothing should open as a data file.
  virtual bool isPlainFile(const std::string& name) = 0;
  // Makes a folder; one that exists already is no fault.
  virtual int makeFolder(const std::string& name) = 0;
  // The names of the folders inside a folder; none when it does not exist.
  virtual std::vector<std::string> folders(const std::string& folder) = 0;
  // Fails, changing nothing, when `to` exists already.
  virtual int renameFolder(const std::string& from, const std::string& to) = 0;
  // A file that does not exist is no fault.
  virtual int removeFile(const std::string& name) = 0;
  // A folder and the files in it (not a folder inside it), such as a copy
  // left unfinished.
  virtual int removeFolder(const std::string& name) = 0;
};

// Data files in one directory. Names are matched without regard to letter
// case: an existing file of any spelling is read and replaced under its own
// name; a new file gets the name as the program spells it ("class2.R7").
// A data file that is a symbolic link stays one: the file it leads to is
// replaced, in its own directory. A write-protected file is not replaced.
class DirectoryDisk : public Disk {
 public:
  explicit DirectoryDisk(std::string directory = ".") : directory_(std::move(directory)) {}
  int read(const std::string& name, std::string* bytes) override;
  int replace(const std::string& name, const std::string& bytes) override;
  bool exists(const std::string& name) override;
  // In disk_folders.cc.
  bool isPlainFile(const std::string& name) override;
  int makeFolder(const std::string& name) override;
  std::vector<std::string> folders(const std::string& folder) override;
  int renameFolder(const std::string& from, const std::string& to) override;
  int removeFile(const std::string& name) override;
  int removeFolder(const std::string& name) override;
  const std::string& directory() const { return directory_; }
  // The path the name resolves to.
  std::string resolve(const std::string& name) const;
  // Removes what a save cut short left behind: the files written aside in
  // the directory, and beside the files that the named data files link to.
  // Nothing but those files is touched.
  void removeStaleAsideFiles(const std::vector<std::string>& dataNames) const;

 private:
  std::string directory_;
};

// Maps a system error (errno) to the trap's error numbers.
int errorNumberForErrno(int errnoValue);

}  // namespace mrv
