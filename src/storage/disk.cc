#include "storage/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "storage/error_handler.h"

namespace mrv {

std::string lowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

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

std::string DirectoryDisk::resolve(const std::string& name) const {
  std::string wanted = lowerCase(name);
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

int DirectoryDisk::read(const std::string& name, std::string* bytes) {
  int fd = open(resolve(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errorNumberForErrno(errno);
  bytes->clear();
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errorNumberForErrno(errno);
      close(fd);
      return error;
    }
    if (n == 0) break;
    bytes->append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return 0;
}

// Written aside in the same directory, flushed to the disk, then renamed
// over the old file: a crash or a full disk leaves the old content whole.
int DirectoryDisk::replace(const std::string& name, const std::string& bytes) {
  std::string target = resolve(name);
  size_t slash = target.rfind('/');
  std::string aside = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".new";
  int fd = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    int error = errorNumberForErrno(errno);
    // A file that cannot be created is a fault of the disk, not a missing file.
    return error == errors::FILE_NOT_FOUND ? errors::PERMISSION_DENIED : error;
  }
  size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errorNumberForErrno(errno);
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (error == 0 && fsync(fd) != 0) error = errorNumberForErrno(errno);
  if (close(fd) != 0 && error == 0) error = errorNumberForErrno(errno);
  if (error == 0 && rename(aside.c_str(), target.c_str()) != 0)
    error = errorNumberForErrno(errno);
  if (error != 0) {
    unlink(aside.c_str());
    return error == errors::FILE_NOT_FOUND ? errors::PERMISSION_DENIED : error;
  }
  int dirFd = open(target.substr(0, slash + 1).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return 0;
}

}  // namespace mrv
