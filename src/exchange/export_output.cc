#include "exchange/export_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "exchange/command_errors.h"
#include "storage/data_archive.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "storage/letter_case.h"

namespace mrv {

namespace {

// The data files and the markers kept beside them.
std::vector<std::string> reservedNames() {
  std::vector<std::string> names = dataFileNames();
  names.push_back(ERASING_MARKER);
  names.push_back(RESTORE_MARKER);
  names.push_back(DELETING_MARKER);
  return names;
}

using FileIds = std::set<std::pair<dev_t, ino_t>>;

void addFile(FileIds& files, const std::filesystem::path& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) files.insert({status.st_dev, status.st_ino});
}

// The files an export must never overwrite are known by device and inode,
// so that no link or second name of one gets past.
FileIds dataFiles(const std::string& dataDirectory) {
  FileIds files;
  DirectoryDisk disk(dataDirectory);
  for (const std::string& name : reservedNames()) addFile(files, disk.resolve(name));
  return files;
}

FileIds archiveFiles(const std::string& dataDirectory) {
  FileIds files;
  std::error_code error;
  for (const auto& archive :
       std::filesystem::directory_iterator(dataDirectory + "/" + ARCHIVE_FOLDER, error))
    for (const auto& file : std::filesystem::directory_iterator(archive.path(), error))
      addFile(files, file.path());
  return files;
}

// A fault of the output in words.
std::string outputFault(int errnoValue) {
  switch (errnoValue) {
    case ENOSPC: return "no space left on the device";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file would be too large";
    case EACCES: case EPERM: return "permission denied";
    case EROFS: return "the file system is read-only";
    case EISDIR: return "it is a folder";
    case ENOENT: return "no such folder";
    case ENOTDIR: return "a part of the path is not a folder";
    case ENXIO: return "nothing is reading from it";
    case EPIPE: return "the reader went away";
    default: return std::strerror(errnoValue);
  }
}

std::string replaceFault(int error) {
  switch (error) {
    case errors::DISK_FULL: return "no space left on the device";
    default: return faultText(error);
  }
}

// Straight into a device or a pipe, which cannot be replaced whole.
int writeInto(const std::string& path, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int fault = 0;
  for (std::size_t done = 0; done < bytes.size() && fault == 0;) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n >= 0)
      done += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      fault = errno;
  }
  if (close(fd) != 0 && fault == 0 && errno != EINTR) fault = errno;
  return fault;
}

}  // namespace

void writeExportOutput(const std::string& dataDirectory, const std::string& path,
                       const std::string& bytes) {
  std::filesystem::path target(path);
  std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  std::string name = target.filename().string();
  std::error_code error;
  if (std::filesystem::equivalent(folder, dataDirectory, error)) {
    for (const std::string& dataFile : reservedNames())
      if (lowerCase(name) == dataFile) throw CommandFailed(path + " is a data file");
  }
  struct stat status;
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) throw CommandFailed(path + " is a folder");
    const std::pair<dev_t, ino_t> id{status.st_dev, status.st_ino};
    if (dataFiles(dataDirectory).count(id)) throw CommandFailed(path + " is a data file");
    if (archiveFiles(dataDirectory).count(id))
      throw CommandFailed(path + " is a file in " + ARCHIVE_FOLDER + "/");
    if (!S_ISREG(status.st_mode)) {
      if (int fault = writeInto(path, bytes))
        throw CommandFailed(path + " cannot be written: " + outputFault(fault));
      return;
    }
  }
  struct stat folderStatus;
  if (stat(folder.c_str(), &folderStatus) != 0)
    throw CommandFailed(path + " cannot be written: " + outputFault(errno));
  if (!S_ISDIR(folderStatus.st_mode))
    throw CommandFailed(path + " cannot be written: " + outputFault(ENOTDIR));
  DirectoryDisk disk(folder);
  if (int fault = disk.replace(name, bytes))
    throw CommandFailed(path + " cannot be written: " + replaceFault(fault));
}

}  // namespace mrv
