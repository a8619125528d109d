// The file system behind the data files, kept small so that tests can put a
// fake one in its place and make any operation fail.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "storage/fault.h"

namespace mrv {

// Larger than any layout can need, many times over: a bigger file cannot be
// one of the program's and is not read at all.
inline constexpr std::size_t MAX_DATA_FILE_BYTES = 256 * 1024;

// What read and replace return, instead of an error number, for a name
// that can never hold a data file: a directory, a device, or a file larger
// than MAX_DATA_FILE_BYTES. Trying again cannot help.
inline constexpr int NOT_A_DATA_FILE = -1;

// A damaged data file of any size up to this is still archived as it is.
inline constexpr std::size_t MAX_COPIED_FILE_BYTES = 64 * 1024 * 1024;

struct Disk {
  virtual ~Disk() = default;
  // Each returns 0, NOT_A_DATA_FILE or an error number of the error trap.
  virtual int read(const std::string& name, std::string* bytes) = 0;
  // Replaces the whole file; afterwards it holds either its old content or
  // all of `bytes`, never a part.
  virtual int replace(const std::string& name, const std::string& bytes) = 0;
  virtual bool exists(const std::string& name) = 0;
  // The bytes of a plain file as they are, larger than any data file too
  // (up to MAX_COPIED_FILE_BYTES), for a copy that must not judge them.
  virtual int readCopy(const std::string& name, std::string* bytes) { return read(name, bytes); }
  // The names that exists() denies, looked at together, as a start-up does.
  virtual std::vector<std::string> missingNames(const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    for (const std::string& name : names)
      if (!exists(name)) missing.push_back(name);
    return missing;
  }
  // Whether any of the names is there; the first found is enough. A folder
  // entry of that name counts even when exists() denies it (a link that
  // leads nowhere).
  virtual bool holdsAny(const std::vector<std::string>& names) {
    for (const std::string& name : names)
      if (exists(name)) return true;
    return false;
  }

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

  // The system's account of the latest failure that this disk returned: the
  // errno and the path, so that a command can name the real reason. A fake
  // that gives only error numbers leaves it empty.
  const Fault& lastFault() const { return lastFault_; }

 protected:
  // Each keeps the fault and returns the error trap's number for it.
  int failed(int errnoValue, const std::string& path);
  // For a file or folder that cannot be made, replaced or removed: a fault
  // of the disk, never the missing-file stop.
  int failedToChange(int errnoValue, const std::string& path);

 private:
  Fault lastFault_;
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
  int readCopy(const std::string& name, std::string* bytes) override;
  std::vector<std::string> missingNames(const std::vector<std::string>& names) override;
  bool holdsAny(const std::vector<std::string>& names) override;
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
  int readPlainFile(const std::string& path, std::string* bytes, std::size_t limit);
  std::string directory_;
};

}  // namespace mrv
