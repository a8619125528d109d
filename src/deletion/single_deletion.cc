/*
 * Frees a report set or a class by giving its files the free marker; the files themselves stay.
 * freeClass lists the class's files in a marker file before it touches the first of them, and
 * finishInterruptedDeletion reads that list back and runs the same freeAll over it. Files already
 * freed before the interruption are simply freed again, so no progress has to be recorded.
 */
#include "deletion/single_deletion.h"

#include <algorithm>
#include <sstream>

#include "records/records.h"
#include "records/report_files.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

const std::string MARKER_FIRST_LINE = "merivane began deleting ";
const std::string MARKER_LAST_WORDS = " here and finishes it at its next start.";

std::string classWords(int classNumber) { return "class " + std::to_string(classNumber); }

// The class and report files, never the settings: what the marker names is
// checked against these, whatever else stands in it.
bool isClassOrReportFile(const std::string& name) {
  const std::vector<std::string> names = dataFileNames();
  return name != SETTINGS_FILE && std::find(names.begin(), names.end(), name) != names.end();
}

// The marker goes last: an interruption anywhere in the loop leaves the full list for the next
// attempt.
void freeAll(DataFiles& files, const std::vector<std::string>& names) {
  for (const std::string& name : names) writeFreeMarker(files, name);
  retryUntilDone(files.errorHandler(), [&] { return files.disk().removeFile(DELETING_MARKER); });
}

}  // namespace

void freeReportSet(DataFiles& files, ClassSlot classSlot, SetSlot setSlot) {
  writeFreeMarker(files, reportFileName(classSlot, setSlot));
}

void freeClass(DataFiles& files, ClassSlot classSlot) {
  std::vector<std::string> names;
  for (int r = 1; r <= MAX_REPORT_SETS; ++r)
    names.push_back(reportFileName(classSlot, SetSlot::of(r)));
  names.push_back(classFileName(classSlot.number()));
  std::string marker =
      MARKER_FIRST_LINE + classWords(classSlot.number()) + MARKER_LAST_WORDS + "\r\n";
  // One name to a line, ended by CR and LF; filesLeftToDelete takes the CR off again.
  for (const std::string& name : names) marker += name + "\r\n";
  files.replaceWhole(DELETING_MARKER, marker);
  freeAll(files, names);
}

std::vector<std::string> filesLeftToDelete(DataFiles& files) {
  std::vector<std::string> names;
  if (!files.disk().exists(DELETING_MARKER)) return names;
  std::string text;
  retryUntilDone(files.errorHandler(), [&] { return files.disk().read(DELETING_MARKER, &text); });
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The opening sentence of the marker is no data file name, so it drops out here.
    if (isClassOrReportFile(line)) names.push_back(line);
  }
  return names;
}

// The marker is tested apart from the list, since a marker without one usable name also gives an
// empty list and must still be removed.
std::string finishInterruptedDeletion(DataFiles& files) {
  if (!files.disk().exists(DELETING_MARKER)) return "";
  const std::vector<std::string> names = filesLeftToDelete(files);
  freeAll(files, names);
  // The class file is the last named.
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    if (name->find('.') == std::string::npos) return "class " + name->substr(5);
  // Reached when the marker named no class file.
  return "a class";
}

std::string deletionFinishedNotice(const std::string& what) {
  return "Deleting " + what + " was cut short last time; it is now finished.";
}

}  // namespace mrv
