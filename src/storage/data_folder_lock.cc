#include "storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace mrv {

namespace {

// The lock does not say who holds it, but the kernel's list of locks does:
// a line such as "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953485 0 EOF".
// 0 when the holder cannot be found (it let go in the meantime).
long lockHolder(const struct stat& folder) {
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    if (line.find("FLOCK") == std::string::npos || line.find("->") != std::string::npos) continue;
    long pid = 0;
    unsigned devMajor = 0, devMinor = 0;
    unsigned long inode = 0;
    const std::size_t at = line.find("WRITE");
    if (at == std::string::npos) continue;
    if (std::sscanf(line.c_str() + at, "WRITE %ld %x:%x:%lu", &pid, &devMajor, &devMinor,
                    &inode) != 4)
      continue;
    if (devMajor == major(folder.st_dev) && devMinor == minor(folder.st_dev) &&
        inode == folder.st_ino)
      return pid;
  }
  return 0;
}

std::string canonical(const std::string& folder) {
  const std::string real = realPath(folder);
  return real.empty() ? folder : real;
}

}  // namespace

std::string DataFolderLock::take(const std::string& folder) {
  if (held_) return "";
  // Closed on exec, so that no program started from here (a print queue's
  // client, say) keeps the folder locked after this one has ended.
  FileDescriptor folderFd = openFile(folder, O_RDONLY | O_DIRECTORY);
  if (!folderFd) return "";
  const int fd = folderFd.get();
  bool held = false;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      held_ = std::move(folderFd);
      return "";
    }
    // A file system without locks cannot guard the folder either.
    held = errno == EWOULDBLOCK;
    if (!held && errno != EINTR) break;
    struct stat status;
    if (fstat(fd, &status) != 0) break;
    if (const long holder = lockHolder(status))
      return "merivane is already running on " + canonical(folder) + " (process " +
             std::to_string(holder) + ")";
    // Let go between the two looks: try again.
  }
  return held ? "merivane is already running on " + canonical(folder) : "";
}

}  // namespace mrv
