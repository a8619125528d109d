#include "storage/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "storage/error_handler.h"
#include "storage/letter_case.h"

namespace mrv {

int errorNumberForErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT: case ENOTDIR: return errors::FILE_NOT_FOUND;
    case ENOSPC: case EDQUOT: case EFBIG: return errors::DISK_FULL;
    case EMFILE: case ENFILE: return errors::TOO_MANY_FILES;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: return errors::PERMISSION_DENIED;
    case ENXIO: case ENODEV: case EBUSY: case ENOMEDIUM: case EAGAIN: return errors::DISK_NOT_READY;
    default: return errors::DEVICE_IO;
  }
}

namespace {

// A save writes the new content beside the file as ".NAME.merivane-" and six
// random letters, a name made afresh with O_EXCL for every save, so that no
// file or link planted beforehand is ever written through. Only this
// program makes names of that form, so leftovers can be told apart.
const std::string ASIDE_INFIX = ".merivane-";
constexpr std::size_t ASIDE_RANDOM_LETTERS = 6;
// Earlier versions wrote aside under ".NAME.new".
const std::string OLD_ASIDE_SUFFIX = ".new";

std::string directoryPart(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string namePart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool isRandomLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// `base` empty: the aside file of any name.
bool isAsideName(const std::string& entry, const std::string& base) {
  const std::size_t tail = ASIDE_INFIX.size() + ASIDE_RANDOM_LETTERS;
  if (entry.size() < 2 + tail || entry[0] != '.') return false;
  const std::size_t infixAt = entry.size() - tail;
  if (entry.compare(infixAt, ASIDE_INFIX.size(), ASIDE_INFIX) != 0) return false;
  for (std::size_t i = infixAt + ASIDE_INFIX.size(); i < entry.size(); ++i)
    if (!isRandomLetter(entry[i])) return false;
  return base.empty() || entry.substr(1, infixAt - 1) == base;
}

bool isOldAsideName(const std::string& entry, const std::vector<std::string>& dataNames) {
  for (const std::string& name : dataNames)
    if (lowerCase(entry) == "." + lowerCase(name) + OLD_ASIDE_SUFFIX) return true;
  return false;
}

void removeMatching(const std::string& directory,
                    const std::function<bool(const std::string&)>& matches) {
  std::vector<std::string> stale;
  if (DIR* dir = opendir(directory.c_str())) {
    while (dirent* entry = readdir(dir))
      if (matches(entry->d_name)) stale.push_back(entry->d_name);
    closedir(dir);
  }
  // unlink never removes a directory, whatever its name.
  for (const std::string& name : stale) unlink((directory + "/" + name).c_str());
}

// The file a symbolic link finally leads to, or "" (errno set).
std::string linkTarget(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return "";
  std::string target = real;
  std::free(real);
  return target;
}

// A file that cannot be made or replaced is a fault of the disk, not a
// missing file.
int diskFault(int errnoValue) {
  int error = errorNumberForErrno(errnoValue);
  return error == errors::FILE_NOT_FOUND ? errors::PERMISSION_DENIED : error;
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

int writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errorNumberForErrno(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// At most MAX_DATA_FILE_BYTES: a file that grows past it while being read
// is no data file either.
int readBounded(int fd, std::string* bytes) {
  bytes->clear();
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errorNumberForErrno(errno);
    }
    if (n == 0) return 0;
    bytes->append(buffer, static_cast<std::size_t>(n));
    if (bytes->size() > MAX_DATA_FILE_BYTES) return NOT_A_DATA_FILE;
  }
}

}  // namespace

std::string DirectoryDisk::resolve(const std::string& name) const {
  const std::string wanted = lowerCase(name);
  // A name spelt on disk as the program spells it is found with one look;
  // reading the whole folder for each of the 46 files made start-up slow.
  if (name.find('/') == std::string::npos) {
    struct stat status;
    for (const std::string* spelling : {&wanted, &name})
      if (lstat((directory_ + "/" + *spelling).c_str(), &status) == 0)
        return directory_ + "/" + *spelling;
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

// Opened without blocking, so that a FIFO in the file's place cannot hang
// the program; only a plain file of a size a layout can have is read.
int DirectoryDisk::read(const std::string& name, std::string* bytes) {
  const std::string path = resolve(name);
  struct stat status;
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int openError = errno;
    // A socket, say, cannot even be opened.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return NOT_A_DATA_FILE;
    return errorNumberForErrno(openError);
  }
  int result = 0;
  if (fstat(fd, &status) != 0)
    result = errorNumberForErrno(errno);
  else if (!S_ISREG(status.st_mode) || status.st_size > static_cast<off_t>(MAX_DATA_FILE_BYTES))
    result = NOT_A_DATA_FILE;
  else
    result = readBounded(fd, bytes);
  close(fd);
  return result;
}

// Written aside in the same directory, flushed to the disk, then renamed
// over the old file: a crash or a full disk leaves the old content whole.
int DirectoryDisk::replace(const std::string& name, const std::string& bytes) {
  std::string target = resolve(name);
  struct stat status;
  const bool existing = lstat(target.c_str(), &status) == 0;
  if (existing && S_ISLNK(status.st_mode)) {
    // A link that leads nowhere (into a folder not mounted, say) is a fault
    // of the disk that the user can mend before the next attempt.
    target = linkTarget(target);
    if (target.empty() || stat(target.c_str(), &status) != 0) return diskFault(errno);
  }
  if (existing && !S_ISREG(status.st_mode)) return NOT_A_DATA_FILE;
  if (existing && isWriteProtected(target, status)) return errors::PERMISSION_DENIED;

  std::string aside = directoryPart(target) + "." + namePart(target) + ASIDE_INFIX +
                      std::string(ASIDE_RANDOM_LETTERS, 'X');
  int fd = mkostemp(aside.data(), O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return diskFault(errno);
  // The replaced file keeps its permissions. Where the file system has no
  // permissions to set, the content still matters more than the mode.
  (void)fchmod(fd, existing ? status.st_mode & 0777 : newFileMode());
  int error = writeAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errorNumberForErrno(errno);
  if (close(fd) != 0 && error == 0) error = errorNumberForErrno(errno);
  if (error == 0 && rename(aside.c_str(), target.c_str()) != 0) error = diskFault(errno);
  if (error != 0) {
    unlink(aside.c_str());
    return error == errors::FILE_NOT_FOUND ? errors::PERMISSION_DENIED : error;
  }
  int dirFd = open(directoryPart(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return 0;
}

void DirectoryDisk::removeStaleAsideFiles(const std::vector<std::string>& dataNames) const {
  removeMatching(directory_, [&](const std::string& entry) {
    return isAsideName(entry, "") || isOldAsideName(entry, dataNames);
  });
  for (const std::string& name : dataNames) {
    const std::string path = resolve(name);
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) continue;
    const std::string target = linkTarget(path);
    if (target.empty()) continue;
    const std::string base = namePart(target);
    removeMatching(directoryPart(target),
                   [&](const std::string& entry) { return isAsideName(entry, base); });
  }
}

}  // namespace mrv
