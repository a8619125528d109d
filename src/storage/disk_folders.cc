// The folder operations of DirectoryDisk, used for the archives.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "storage/disk.h"
#include "storage/error_handler.h"
#include "storage/system_calls.h"

namespace mrv {

// A missing name, a link that leads nowhere and any other failure of stat all answer false, and
// none of them is kept as a fault.
bool DirectoryDisk::isPlainFile(const std::string& name) {
  struct stat status;
  return stat(resolve(name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

int DirectoryDisk::makeFolder(const std::string& name) {
  std::string path = resolve(name);
  if (mkdir(path.c_str(), 0755) == 0) {
    // The parent is synced, since the new entry is recorded there and not in the folder itself.
    syncFolder(folderOf(path));
    return 0;
  }
  // Saved first, because the stat below may overwrite errno.
  int error = errno;
  struct stat status;
  // A file in the folder's place also gives EEXIST; it is reported as ENOTDIR, which faultWords
  // puts as "PATH is not a folder".
  if (error == EEXIST && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return 0;
  return failedToChange(error == EEXIST ? ENOTDIR : error, path);
}

std::vector<std::string> DirectoryDisk::folders(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(resolve(folder).c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status;
    // A link to a folder is not followed and so is not listed.
    if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode))
      names.push_back(name);
  }
  closedir(dir);
  // readdir promises no order, so sorting gives callers a stable one.
  std::sort(names.begin(), names.end());
  return names;
}

int DirectoryDisk::renameFolder(const std::string& from, const std::string& to) {
  std::string source = resolve(from);
  std::string target = resolve(to);
  if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    // Only these two errors lead to the fallback; any other, such as EEXIST for a taken target, is
    // final.
    if (errno != EINVAL && errno != ENOSYS) return failedToChange(errno, source);
    // A file system without the no-replace rename: look first.
    struct stat status;
    // lstat makes even a dangling link count as taken. Without this look, rename would silently
    // replace an empty folder.
    if (lstat(target.c_str(), &status) == 0) return failedToChange(EEXIST, target);
    if (rename(source.c_str(), target.c_str()) != 0) return failedToChange(errno, source);
  }
  syncFolder(folderOf(target));
  return 0;
}

int DirectoryDisk::removeFile(const std::string& name) {
  std::string path = resolve(name);
  if (unlink(path.c_str()) != 0) return errno == ENOENT ? 0 : failedToChange(errno, path);
  syncFolder(folderOf(path));
  return 0;
}

// Links inside are removed, never followed; a folder inside makes it fail.
int DirectoryDisk::removeFolder(const std::string& name) {
  std::string path = resolve(name);
  // With O_NOFOLLOW a link in the folder's place makes the open fail, so the folder it leads to is
  // not emptied.
  FileDescriptor fd = openFile(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  if (!fd) return errno == ENOENT ? 0 : failedToChange(errno, path);
  DIR* dir = fdopendir(fd.get());
  if (!dir) return failedToChange(errno, path);
  const int dirFd = fd.release();  // closedir closes it
  int error = 0;
  std::string failedPath = path;
  while (dirent* entry = readdir(dir)) {
    std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    // The first failure is kept and the loop goes on. With files a and b and a folder sub inside,
    // a and b go, and the error names path/sub.
    if (unlinkat(dirFd, entry->d_name, 0) != 0 && error == 0) {
      error = errno;
      failedPath = path + "/" + entryName;
    }
  }
  closedir(dir);
  if (error == 0 && rmdir(path.c_str()) != 0) error = errno;
  if (error != 0) return failedToChange(error, failedPath);
  syncFolder(folderOf(path));
  return 0;
}

}  // namespace mrv
