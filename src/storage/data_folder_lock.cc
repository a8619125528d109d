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

#include "storage/fault.h"

namespace mrv {

namespace {

// The lock does not say who holds it, but the kernel's list of locks does:
// a line such as "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953485 0 EOF".
// 0 when the holder cannot be found (it let go in the meantime).
long lockHolder(const struct stat& locked) {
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
    if (devMajor == major(locked.st_dev) && devMinor == minor(locked.st_dev) &&
        inode == locked.st_ino)
      return pid;
  }
  return 0;
}

std::string canonical(const std::string& folder) {
  const std::string real = realPath(folder);
  return real.empty() ? folder : real;
}

enum class LockOutcome { Held, Refused, NotTaken };

struct LockAttempt {
  LockOutcome outcome = LockOutcome::NotTaken;
  long holder = 0;  // when refused, if known
  int error = 0;    // when not taken
};

LockAttempt lockExclusively(const FileDescriptor& fd) {
  LockAttempt attempt;
  if (!fd) {
    attempt.error = errno;
    return attempt;
  }
  for (int tries = 0; tries < 3; ++tries) {
    if (flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
      attempt.outcome = LockOutcome::Held;
      return attempt;
    }
    if (errno == EINTR) continue;
    // A file system without locks cannot guard the folder this way.
    if (errno != EWOULDBLOCK) {
      attempt.error = errno;
      return attempt;
    }
    attempt.outcome = LockOutcome::Refused;
    struct stat status;
    if (fstat(fd.get(), &status) == 0 && (attempt.holder = lockHolder(status)) != 0) break;
    // Let go between the two looks: try again.
  }
  return attempt;
}

}  // namespace

std::string DataFolderLock::take(const std::string& folder) {
  if (lockFile_ || folder_) return "";
  struct stat folderStatus;
  if (stat(folder.c_str(), &folderStatus) != 0 && errno == ENOENT) return "";
  // Closed on exec, so that no program started from here (a print queue's
  // client, say) keeps the folder locked after this one has ended. Opened
  // for reading alone, which a lock needs no more than a lock file that
  // someone else made read-only does.
  const std::string lockPath = folder + "/" + LOCK_FILE;
  FileDescriptor lockFile = openFile(lockPath, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0644);
  const LockAttempt onFile = lockExclusively(lockFile);
  LockAttempt onFolder;
  FileDescriptor folderFd;
  if (onFile.outcome != LockOutcome::Refused) {
    folderFd = openFile(folder, O_RDONLY | O_DIRECTORY);
    onFolder = lockExclusively(folderFd);
  }
  if (onFile.outcome == LockOutcome::Refused || onFolder.outcome == LockOutcome::Refused) {
    const long holder = onFile.holder ? onFile.holder : onFolder.holder;
    return "merivane is already running on " + canonical(folder) +
           (holder ? " (process " + std::to_string(holder) + ")" : "");
  }
  if (onFile.outcome == LockOutcome::Held) lockFile_ = std::move(lockFile);
  if (onFolder.outcome == LockOutcome::Held) folder_ = std::move(folderFd);
  if (lockFile_ || folder_) return "";
  return "merivane: the data folder cannot be locked, so nothing is written there: " +
         faultWords(onFile.error, lockPath);
}

}  // namespace mrv
