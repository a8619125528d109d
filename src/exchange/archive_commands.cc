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
#include "storage/file_places.h"
#include "storage/record_syntax.h"

namespace mrv {

namespace {

// An empty list gives an empty text; {"class3", "class5.R8"} with ", " gives "class3, class5.R8".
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
  ThrowingHandler handler(&disk);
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
  // With an error code, a path that cannot be looked at counts as no folder instead of throwing. A
  // name with a slash is tried only as given, never under the archive folder.
  if (std::filesystem::is_directory(archive, error)) return archive;
  std::string named = archivesFolder(dataDirectory) + "/" + archive;
  if (archive.find('/') == std::string::npos && std::filesystem::is_directory(named, error))
    return named;
  throw CommandFailed("there is no archive " + archive);
}

// What a restore puts back: every data file's bytes, and those of them
// that the program's readers find damaged, which go back as they were
// archived all the same (a damaged file was archived as it was, so that
// an erasing could go on).
struct ArchiveContents {
  std::map<std::string, std::string> files;
  std::vector<std::string> damaged;  // "class1.R2 (item 8: not a number)"
};

// Every file, read and checked before anything is changed. A class or
// report file that the archive left out on purpose becomes free; settings
// left out keep the settings there are, which have no free form.
ArchiveContents readArchive(const std::string& folder, const std::string& shownName) {
  DirectoryDisk disk(folder);
  ThrowingHandler handler(&disk);
  DataFiles files(disk, handler);
  const std::vector<std::string> leftOut = leftOutFiles(disk);
  const std::string freeFile = encodeRecord({FREE_MARKER}) + END_OF_FILE_MARK;
  std::vector<std::string> problems;
  ArchiveContents contents;
  for (const std::string& name : dataFileNames()) {
    if (contains(leftOut, name) && !disk.exists(name)) {
      if (name != SETTINGS_FILE) contents.files[name] = freeFile;
      continue;
    }
    if (!disk.exists(name)) {
      problems.push_back(name + ": missing");
    } else if (!disk.isPlainFile(name)) {
      problems.push_back(name + ": not a plain file");
    } else if (int error = disk.readCopy(name, &contents.files[name])) {
      problems.push_back(name + ": " +
                         (error == NOT_A_DATA_FILE ? "too large to copy"
                                                   : faultText(error, disk.lastFault())));
    } else if (std::optional<std::string> problem = dataFileProblem(disk, files, name)) {
      contents.damaged.push_back(name + " (" + *problem + ")");
    }
  }
  if (!problems.empty())
    throw CommandFailed("not restoring " + shownName + ", nothing was changed: " +
                        joined(problems, "; "));
  return contents;
}

// Every place a file goes back to is looked at before any is changed, so
// that a FIFO or a link that leads nowhere cannot stop a restore half-way.
void refuseUnwritablePlaces(const DirectoryDisk& disk, const ArchiveContents& contents,
                            const std::string& shownName) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : contents.files) names.push_back(name);
  const std::vector<std::string> places = unwritablePlaces(disk, names);
  if (!places.empty())
    throw CommandFailed("not restoring " + shownName +
                        ", nothing was changed: these data files cannot be replaced: " +
                        joined(places, ", "));
}

// The marker may be read by a run started in another working directory, where a relative path
// would lead elsewhere.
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
    throw CommandFailed(RESTORE_MARKER + " cannot be written (" + faultText(error, disk.lastFault()) +
                        "), nothing was changed");
  for (const auto& [name, bytes] : contents)
    if (int error = disk.replace(name, bytes))
      throw CommandFailed(name + " cannot be written (" + faultText(error, disk.lastFault()) +
                          "); the next start or restore finishes the restore");
  for (const std::string& marker : {ERASING_MARKER, DELETING_MARKER, RESTORE_MARKER})
    if (int error = disk.removeFile(marker))
      throw CommandFailed(marker + " cannot be removed (" + faultText(error, disk.lastFault()) + ")");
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
  const ArchiveContents contents = readArchive(folder, archive);
  DirectoryDisk disk(dataDirectory);
  refuseUnwritablePlaces(disk, contents, archive);
  std::string made;
  if (int error = makeArchive(disk, std::time(nullptr), &made))
    throw CommandFailed("the current data files cannot be archived (" + faultText(error, disk.lastFault()) +
                        "), nothing was changed");
  const std::string kept = ARCHIVE_FOLDER + "/" + made;
  try {
    putArchiveBack(disk, folder, contents.files);
  } catch (const CommandFailed& failure) {
    throw CommandFailed(std::string(failure.what()) + "; the files as they were before are in " +
                        kept);
  }
  out << "restored " << contents.files.size() << " data files from " << archive
      << "; the files they replaced are in " << kept << "\n";
  for (const std::string& damaged : contents.damaged)
    out << "damaged, put back as it was archived: " << damaged << "\n";
}

std::string finishUnfinishedRestore(const std::string& dataDirectory) {
  DirectoryDisk disk(dataDirectory);
  if (!disk.exists(RESTORE_MARKER)) return "";
  std::string folder;
  if (int error = disk.read(RESTORE_MARKER, &folder))
    throw CommandFailed(RESTORE_MARKER + " cannot be read: " + faultText(error, disk.lastFault()));
  const std::string name = std::filesystem::path(folder).filename().string();
  try {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) throw CommandFailed("the archive is gone");
    putArchiveBack(disk, folder, readArchive(folder, folder).files);
  } catch (const CommandFailed& failure) {
    throw CommandFailed("a restore from " + folder + " was cut short and cannot be finished: " +
                        failure.what() + "; remove " + RESTORE_MARKER +
                        " to keep the data files as they are");
  }
  return "Restoring " + name + " was cut short last time; it is now finished.";
}

}  // namespace mrv
