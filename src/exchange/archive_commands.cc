#include "exchange/archive_commands.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>

#include "exchange/command_errors.h"
#include "exchange/data_file_check.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "storage/cp437.h"
#include "storage/data_archive.h"
#include "storage/file_names.h"
#include "storage/record_syntax.h"

namespace mrv {

namespace {

std::string joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string quoted(const std::string& text) {
  std::string result = "\"";
  result += text;
  return result += '"';
}

// "3 report sets; classes "Math 7", "Art"", then what is wrong, if anything.
std::string describeArchive(const std::string& folder) {
  DirectoryDisk disk(folder);
  ThrowingHandler handler;
  DataFiles files(disk, handler);
  const std::vector<std::string> leftOut = leftOutFiles(disk);
  std::vector<std::string> classes, missing, damaged, notCopied;
  int sets = 0;
  for (const std::string& name : dataFileNames()) {
    if (std::optional<std::string> problem = dataFileProblem(disk, files, name)) {
      if (*problem != "missing")
        damaged.push_back(name);
      else
        (contains(leftOut, name) ? notCopied : missing).push_back(name);
      continue;
    }
    if (name.size() == classFileName(1).size()) {
      std::string title = readClassTitle(files, ClassSlot::of(name[5] - '0'));
      if (title != FREE_MARKER) classes.push_back(quoted(cp437ToUtf8(title)));
    } else if (name != SETTINGS_FILE) {
      std::string first =
          probeReportSlot(files, ClassSlot::of(name[5] - '0'), SetSlot::of(name[8] - '0'));
      if (reportSlotState(first) != ReportSlotState::Unassigned) ++sets;
    }
  }
  std::string text = std::to_string(sets) + (sets == 1 ? " report set; " : " report sets; ");
  text += classes.empty() ? "no classes" : "classes " + joined(classes, ", ");
  if (!damaged.empty()) text += "; damaged: " + joined(damaged, ", ");
  if (!missing.empty()) text += "; missing: " + joined(missing, ", ");
  if (!notCopied.empty()) text += "; left out: " + joined(notCopied, ", ");
  return text;
}

std::string archivesFolder(const std::string& dataDirectory) {
  return dataDirectory + "/" + ARCHIVE_FOLDER;
}

// A folder as given, or else the name of an archive.
std::string findArchive(const std::string& dataDirectory, const std::string& archive) {
  std::error_code error;
  if (std::filesystem::is_directory(archive, error)) return archive;
  std::string named = archivesFolder(dataDirectory) + "/" + archive;
  if (archive.find('/') == std::string::npos && std::filesystem::is_directory(named, error))
    return named;
  throw CommandFailed("there is no archive " + archive);
}

// Every file, read and checked before anything is changed. A class or
// report file that the archive left out on purpose becomes free; settings
// left out keep the settings there are, which have no free form.
std::map<std::string, std::string> readArchive(const std::string& folder,
                                               const std::string& shownName) {
  DirectoryDisk disk(folder);
  ThrowingHandler handler;
  DataFiles files(disk, handler);
  const std::vector<std::string> leftOut = leftOutFiles(disk);
  const std::string freeFile = encodeRecord({FREE_MARKER}) + END_OF_FILE_MARK;
  std::vector<std::string> problems;
  std::map<std::string, std::string> contents;
  for (const std::string& name : dataFileNames()) {
    if (contains(leftOut, name) && !disk.exists(name)) {
      if (name != SETTINGS_FILE) contents[name] = freeFile;
      continue;
    }
    if (std::optional<std::string> problem = dataFileProblem(disk, files, name)) {
      problems.push_back(name + ": " + *problem);
      continue;
    }
    if (int error = disk.read(name, &contents[name]))
      problems.push_back(name + ": " + faultText(error));
  }
  if (!problems.empty())
    throw CommandFailed("not restoring " + shownName + ", nothing was changed: " +
                        joined(problems, "; "));
  return contents;
}

std::string absolute(const std::string& folder) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(folder, error);
  return error ? folder : path.lexically_normal().string();
}

// From the first copy to the last, the marker names the archive, so that a
// restore cut short is finished from it rather than leaving the files of
// two installations side by side. What an erasing or a deletion cut short
// would still erase is what is put back, so their markers go too.
void putArchiveBack(DirectoryDisk& disk, const std::string& folder,
                    const std::map<std::string, std::string>& contents) {
  if (int error = disk.replace(RESTORE_MARKER, absolute(folder)))
    throw CommandFailed(RESTORE_MARKER + " cannot be written (" + faultText(error) +
                        "), nothing was changed");
  for (const auto& [name, bytes] : contents)
    if (int error = disk.replace(name, bytes))
      throw CommandFailed(name + " cannot be written (" + faultText(error) +
                          "); the next start or restore finishes the restore");
  for (const std::string& marker : {ERASING_MARKER, DELETING_MARKER, RESTORE_MARKER})
    if (int error = disk.removeFile(marker))
      throw CommandFailed(marker + " cannot be removed (" + faultText(error) + ")");
}

}  // namespace

int listArchives(const std::string& dataDirectory, std::ostream& out) {
  DirectoryDisk disk(dataDirectory);
  const std::vector<std::string> names = archiveNames(disk);
  for (const std::string& name : names)
    out << name << ": " << describeArchive(archivesFolder(dataDirectory) + "/" + name) << "\n";
  return static_cast<int>(names.size());
}

void restoreArchive(const std::string& dataDirectory, const std::string& archive,
                    std::ostream& out) {
  const std::string folder = findArchive(dataDirectory, archive);
  const std::map<std::string, std::string> contents = readArchive(folder, archive);
  DirectoryDisk disk(dataDirectory);
  std::string made;
  if (int error = makeArchive(disk, std::time(nullptr), &made))
    throw CommandFailed("the current data files cannot be archived (" + faultText(error) +
                        "), nothing was changed");
  const std::string kept = ARCHIVE_FOLDER + "/" + made;
  try {
    putArchiveBack(disk, folder, contents);
  } catch (const CommandFailed& failure) {
    throw CommandFailed(std::string(failure.what()) + "; the files as they were before are in " +
                        kept);
  }
  out << "restored " << contents.size() << " data files from " << archive
      << "; the files they replaced are in " << kept << "\n";
}

std::string finishUnfinishedRestore(const std::string& dataDirectory) {
  DirectoryDisk disk(dataDirectory);
  if (!disk.exists(RESTORE_MARKER)) return "";
  std::string folder;
  if (int error = disk.read(RESTORE_MARKER, &folder))
    throw CommandFailed(RESTORE_MARKER + " cannot be read: " + faultText(error));
  const std::string name = std::filesystem::path(folder).filename().string();
  try {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) throw CommandFailed("the archive is gone");
    putArchiveBack(disk, folder, readArchive(folder, folder));
  } catch (const CommandFailed& failure) {
    throw CommandFailed("a restore from " + folder + " was cut short and cannot be finished: " +
                        failure.what() + "; remove " + RESTORE_MARKER +
                        " to keep the data files as they are");
  }
  return "Restoring " + name + " was cut short last time; it is now finished.";
}

}  // namespace mrv
