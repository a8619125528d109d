#include "exchange/export_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "exchange/command_errors.h"
#include "storage/data_archive.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "storage/system_calls.h"
#include "storage/letter_case.h"

namespace mrv {

namespace {

// The data files and the markers kept beside them.
std::vector<std::string> reservedNames() {
  std::vector<std::string> names = dataFileNames();
  names.push_back(ERASING_MARKER);
  names.push_back(RESTORE_MARKER);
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

// Straight into a device or a pipe, which cannot be replaced whole: 0 or
// errno.
int writeInto(const std::string& path, const std::string& bytes) {
  FileDescriptor fd = openFile(path, O_WRONLY | O_NONBLOCK | O_NOCTTY);
  if (!fd) return errno;
  fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  const int fault = writeAll(fd.get(), bytes);
  const int closeFault = fd.close();
  return fault != 0 ? fault : closeFault;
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
        throw CommandFailed(path + " cannot be written: " + faultWords(fault, path));
      return;
    }
  }
  struct stat folderStatus;
  if (stat(folder.c_str(), &folderStatus) != 0)
    throw CommandFailed(path + " cannot be written: " + faultWords(errno, folder));
  if (!S_ISDIR(folderStatus.st_mode))
    throw CommandFailed(path + " cannot be written: " + faultWords(ENOTDIR, folder));
  DirectoryDisk disk(folder);
  if (int fault = disk.replace(name, bytes))
    throw CommandFailed(path + " cannot be written: " + faultText(fault, disk.lastFault()));
}

}  // namespace mrv
