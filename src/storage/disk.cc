#include "storage/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "storage/error_handler.h"
#include "storage/letter_case.h"
#include "storage/system_calls.h"

namespace mrv {

int Disk::failed(int errnoValue, const std::string& path) {
  lastFault_ = Fault{errnoValue, path};
  return errorNumberForErrno(errnoValue);
}

int Disk::failedToChange(int errnoValue, const std::string& path) {
  const int error = failed(errnoValue, path);
  return error == errors::FILE_NOT_FOUND ? errors::PERMISSION_DENIED : error;
}

namespace {

// Earlier versions wrote aside under ".NAME.new".
const std::string OLD_ASIDE_SUFFIX = ".new";

bool isOldAsideName(const std::string& entry, const std::vector<std::string>& dataNames) {
  for (const std::string& name : dataNames)
    if (lowerCase(entry) == "." + lowerCase(name) + OLD_ASIDE_SUFFIX) return true;
  return false;
}

struct FolderEntry {
  std::string name;
  unsigned char type;  // DT_REG, DT_LNK, ...; DT_UNKNOWN where the file system does not say
};

// The entries of a folder, read once; false when it cannot be read.
bool readFolder(const std::string& directory, std::vector<FolderEntry>* entries) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return false;
  while (dirent* entry = readdir(dir)) entries->push_back({entry->d_name, entry->d_type});
  closedir(dir);
  return true;
}

// The entry that a data file's name resolves to, chosen as resolve() does:
// the program's own spelling first, then the name as given, then the first
// other spelling. None: no file of that name.
const FolderEntry* spellingIn(const std::vector<FolderEntry>& entries, const std::string& name) {
  const std::string wanted = lowerCase(name);
  const FolderEntry* found = nullptr;
  const FolderEntry* given = nullptr;
  for (const FolderEntry& entry : entries) {
    if (entry.name == wanted) return &entry;
    if (entry.name == name) given = &entry;
    if (found == nullptr && lowerCase(entry.name) == wanted) found = &entry;
  }
  return given != nullptr ? given : found;
}

// unlink never removes a directory, whatever its name. A file whose writer
// still holds it (an export writing beside the data files, say) is that
// writer's work in progress, not debris.
void removeUnlessHeld(const std::string& path) {
  FileDescriptor fd = openFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  const bool held = fd && flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (!held) unlink(path.c_str());
}

void removeMatching(const std::string& directory,
                    const std::function<bool(const std::string&)>& matches) {
  std::vector<std::string> stale;
  if (DIR* dir = opendir(directory.c_str())) {
    while (dirent* entry = readdir(dir))
      if (matches(entry->d_name)) stale.push_back(entry->d_name);
    closedir(dir);
  }
  for (const std::string& name : stale) removeUnlessHeld(directory + "/" + name);
}

// A new aside file for `target`, locked until it has its name so that no
// start-up's clean-up takes it meanwhile; one that a clean-up removed
// between its making and the lock is made again.
FileDescriptor makeHeldAsideFile(const std::string& target, std::string& aside) {
  for (;;) {
    aside = asideFileTemplate(target);
    FileDescriptor fd(mkostemp(aside.data(), O_CLOEXEC | O_NOFOLLOW));
    if (!fd) return fd;
    // Where the file system has no locks, the file goes unheld.
    while (flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat status;
    if (fstat(fd.get(), &status) != 0 || status.st_nlink > 0) return fd;
  }
}

// Read-only for this user, or with no write permission for anyone: root
// could write such a file, but its owner made it read-only on purpose.
bool isWriteProtected(const std::string& path, const struct stat& status) {
  return (status.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0644 & ~mask;
}

// At most `limit` bytes: a file that grows past it while being read is no
// data file either. Returns 0, errno, or NOT_A_DATA_FILE.
int readBounded(int fd, std::string* bytes, std::size_t limit) {
  bytes->clear();
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    bytes->append(buffer, static_cast<std::size_t>(n));
    if (bytes->size() > limit) return NOT_A_DATA_FILE;
  }
}

}  // namespace

std::string DirectoryDisk::resolve(const std::string& name) const {
  const std::string wanted = lowerCase(name);
  // A name spelt on disk as the program spells it is found with one look;
  // reading the whole folder for each of the 46 files made start-up slow.
  if (name.find('/') == std::string::npos) {
    struct stat status;
    if (lstat((directory_ + "/" + wanted).c_str(), &status) == 0) return directory_ + "/" + wanted;
    if (name != wanted && lstat((directory_ + "/" + name).c_str(), &status) == 0)
      return directory_ + "/" + name;
  }
  std::string found;
  if (DIR* dir = opendir(directory_.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string candidate = entry->d_name;
      if (lowerCase(candidate) != wanted) continue;
      // The program's own spelling wins over a copy from elsewhere.
      if (found.empty() || candidate == wanted) found = candidate;
    }
    closedir(dir);
  }
  return directory_ + "/" + (found.empty() ? name : found);
}

bool DirectoryDisk::exists(const std::string& name) {
  return access(resolve(name).c_str(), F_OK) == 0;
}

namespace {

// Whether the entry needs a look of its own: a link may lead nowhere, and
// some file systems do not give the type.
bool needsALook(const FolderEntry& entry) {
  return entry.type == DT_LNK || entry.type == DT_UNKNOWN;
}

}  // namespace

// One reading of the folder in place of a look at each name: only a link
// (or an entry of a type the file system does not give) is looked at, to
// see whether it leads anywhere.
std::vector<std::string> DirectoryDisk::missingNames(const std::vector<std::string>& names) {
  std::vector<FolderEntry> entries;
  if (!readFolder(directory_, &entries)) return Disk::missingNames(names);
  std::vector<std::string> missing;
  for (const std::string& name : names) {
    if (name.find('/') != std::string::npos) {
      if (!exists(name)) missing.push_back(name);
      continue;
    }
    const FolderEntry* entry = spellingIn(entries, name);
    const bool present = entry != nullptr && (!needsALook(*entry) ||
                                              access((directory_ + "/" + entry->name).c_str(), F_OK) == 0);
    if (!present) missing.push_back(name);
  }
  return missing;
}

// Any entry under a data file's name counts, even a link that leads nowhere
// (a damaged data file is still there), so no name needs a look of its own.
bool DirectoryDisk::holdsAny(const std::vector<std::string>& names) {
  std::vector<FolderEntry> entries;
  if (!readFolder(directory_, &entries)) return Disk::holdsAny(names);
  for (const std::string& name : names) {
    const bool found = name.find('/') == std::string::npos ? spellingIn(entries, name) != nullptr
                                                           : exists(name);
    if (found) return true;
  }
  return false;
}

// Opened without blocking, so that a FIFO in the file's place cannot hang
// the program; only a plain file of a size a layout can have is read.
int DirectoryDisk::read(const std::string& name, std::string* bytes) {
  return readPlainFile(resolve(name), bytes, MAX_DATA_FILE_BYTES);
}

int DirectoryDisk::readCopy(const std::string& name, std::string* bytes) {
  return readPlainFile(resolve(name), bytes, MAX_COPIED_FILE_BYTES);
}

int DirectoryDisk::readPlainFile(const std::string& path, std::string* bytes, std::size_t limit) {
  struct stat status;
  FileDescriptor fd = openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!fd) {
    const int openError = errno;
    // A socket, say, cannot even be opened; a link that leads nowhere is
    // no missing file but something else in the file's place.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return NOT_A_DATA_FILE;
    if (openError == ENOENT && lstat(path.c_str(), &status) == 0) return NOT_A_DATA_FILE;
    return failed(openError, path);
  }
  if (fstat(fd.get(), &status) != 0) return failed(errno, path);
  if (!S_ISREG(status.st_mode) || status.st_size > static_cast<off_t>(limit))
    return NOT_A_DATA_FILE;
  const int result = readBounded(fd.get(), bytes, limit);
  return result > 0 ? failed(result, path) : result;
}

// Written aside in the same directory, flushed to the disk, then renamed
// over the old file: a crash or a full disk leaves the old content whole.
int DirectoryDisk::replace(const std::string& name, const std::string& bytes) {
  std::string target = resolve(name);
  struct stat status;
  const bool existing = lstat(target.c_str(), &status) == 0;
  if (existing && S_ISLNK(status.st_mode)) {
    // A link that leads nowhere (into a folder not mounted, say) stands
    // where a data file should: it is named as damaged, not tried again
    // for ever.
    target = realPath(target);
    if (target.empty() || stat(target.c_str(), &status) != 0) return NOT_A_DATA_FILE;
  }
  if (existing && !S_ISREG(status.st_mode)) return NOT_A_DATA_FILE;
  if (existing && isWriteProtected(target, status)) return failed(EACCES, target);

  std::string aside;
  FileDescriptor fd = makeHeldAsideFile(target, aside);
  // The folder is named when it refuses the new file; the file, when the
  // system says there is no such one to make (as in /proc).
  if (!fd) return failedToChange(errno, errno == ENOENT ? target : folderOf(target));
  // The replaced file keeps its permissions. Where the file system has no
  // permissions to set, the content still matters more than the mode.
  (void)fchmod(fd.get(), existing ? status.st_mode & 0777 : newFileMode());
  int fault = writeAll(fd.get(), bytes);
  if (fault == 0 && fsync(fd.get()) != 0) fault = errno;
  // Renamed while still held; the flush above has told every fault that
  // the close could.
  if (fault == 0 && rename(aside.c_str(), target.c_str()) != 0) fault = errno;
  if (fault != 0) unlink(aside.c_str());
  const int closeFault = fd.close();
  if (fault == 0) fault = closeFault;
  if (fault != 0) return failedToChange(fault, target);
  syncFolder(folderOf(target));
  return 0;
}

void DirectoryDisk::removeStaleAsideFiles(const std::vector<std::string>& dataNames) const {
  std::vector<FolderEntry> entries;
  if (!readFolder(directory_, &entries)) return;
  for (const FolderEntry& entry : entries)
    if (isAsideFileName(entry.name) || isOldAsideName(entry.name, dataNames))
      removeUnlessHeld(directory_ + "/" + entry.name);
  for (const std::string& name : dataNames) {
    const FolderEntry* entry = spellingIn(entries, name);
    if (entry == nullptr) continue;
    const std::string path = directory_ + "/" + entry->name;
    struct stat status;
    if (entry->type != DT_LNK &&
        (entry->type != DT_UNKNOWN || lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)))
      continue;
    const std::string target = realPath(path);
    if (target.empty()) continue;
    const std::string base = namePart(target);
    removeMatching(folderOf(target),
                   [&](const std::string& entry) { return isAsideFileName(entry, base); });
  }
}

}  // namespace mrv
