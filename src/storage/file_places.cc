/*
 * Judges what stands at a path from its file status alone, without opening or changing it. The
 * kind of entry is settled first and write permission after it; the functions that take a disk
 * resolve names to paths and put the answers into words. An answer holds only for the moment of
 * the call.
 */
#include "storage/file_places.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "storage/file_names.h"

namespace mrv {

namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

}  // namespace

std::optional<std::string> notPlainFile(const std::string& path) {
  struct stat status;
  // lstat sees a link itself, so its failure counts as nothing there; when only stat, which
  // follows links, fails, the entry is a link without a reachable target.
  if (lstat(path.c_str(), &status) != 0) return std::nullopt;
  if (stat(path.c_str(), &status) != 0) return std::string("a link that leads nowhere");
  if (S_ISREG(status.st_mode)) return std::nullopt;
  return kindOf(status.st_mode);
}

std::optional<std::string> unwritablePlace(const std::string& path) {
  if (std::optional<std::string> kind = notPlainFile(path)) return kind;
  struct stat status;
  // No kind was reported for an empty place either; it has no mode to test and passes.
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  // As a save judges it: a file that nobody may write is not replaced,
  // even by root.
  if ((status.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
    return std::string("write-protected");
  return std::nullopt;
}

std::vector<std::string> unwritablePlaces(const DirectoryDisk& disk,
                                          const std::vector<std::string>& names) {
  std::vector<std::string> found;
  for (const std::string& name : names)
    if (std::optional<std::string> why = unwritablePlace(disk.resolve(name)))
      found.push_back(name + " (" + *why + ")");
  return found;
}

std::string strangeMarkerMessage(const DirectoryDisk& disk) {
  // The first strange marker in this order is the one reported.
  for (const std::string& marker : {ERASING_MARKER, RESTORE_MARKER, DELETING_MARKER}) {
    const std::string path = disk.resolve(marker);
    std::error_code error;
    // With an error code absolute does not throw; on failure the message shows the resolved path
    // instead.
    const std::string whole = std::filesystem::absolute(path, error).lexically_normal().string();
    if (std::optional<std::string> kind = notPlainFile(path))
      return (error ? path : whole) + " is " + *kind + ", not the plain file that marks a step cut short; " +
             "move it away or remove it, then start again";
  }
  return "";
}

}  // namespace mrv
