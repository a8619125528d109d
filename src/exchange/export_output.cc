#include "exchange/export_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "exchange/command_errors.h"
#include "print_destinations/pdf_run_record.h"
#include "storage/data_archive.h"
#include "storage/data_folder_lock.h"
#include "storage/disk.h"
#include "storage/fault.h"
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
  names.push_back(DELETING_MARKER);
  names.push_back(LOCK_FILE);
  names.push_back(PDF_RUN_RECORD);
  return names;
}

using FileIds = std::set<std::pair<dev_t, ino_t>>;

void addFile(FileIds& files, const std::filesystem::path& path) {
  struct stat status;
  // stat follows links, so a link is entered as the file it leads to; a path that does not exist
  // adds nothing.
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
  // With no archive folder the iterator starts at its end and the set stays empty; the error code
  // keeps that from throwing.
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

// The folder a new file at `path` would be made in, with every link
// followed: "" (errno set) when there is none.
std::string realFolderOf(const std::string& path) {
  const std::filesystem::path target(path);
  return realPath(target.parent_path().empty() ? "." : target.parent_path().string());
}

// Whether the real folder `folder` is the archive folder or lies under it,
// known by device and inode so that no link or second mount of it gets past.
bool isInArchives(const std::string& dataDirectory, const std::string& folder) {
  struct stat archives;
  if (stat((dataDirectory + "/" + ARCHIVE_FOLDER).c_str(), &archives) != 0) return false;
  for (std::filesystem::path at(folder);; at = at.parent_path()) {
    struct stat status;
    if (stat(at.c_str(), &status) == 0 && status.st_dev == archives.st_dev &&
        status.st_ino == archives.st_ino)
      return true;
    if (at == at.parent_path()) return false;
  }
}

// Only the archive writes in the archive folder: a file put there by hand
// could make an archive that cannot be restored.
void refuseArchiveFolder(const std::string& dataDirectory, const std::string& path) {
  std::string target = path;
  struct stat status;
  if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    target = realPath(path);
    if (target.empty()) {
      const int fault = errno;
      throw CommandFailed(path + " cannot be written: " + faultWords(fault, linkText(path)));
    }
  }
  const std::string folder = realFolderOf(target);
  if (!folder.empty() && isInArchives(dataDirectory, folder))
    throw CommandFailed(path + " is in " + ARCHIVE_FOLDER +
                        "/, where nothing but the archive is written");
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
    refuseArchiveFolder(dataDirectory, path);
    if (!S_ISREG(status.st_mode)) {
      if (int fault = writeInto(path, bytes))
        throw CommandFailed(path + " cannot be written: " + faultWords(fault, path));
      return;
    }
  } else {
    refuseArchiveFolder(dataDirectory, path);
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
