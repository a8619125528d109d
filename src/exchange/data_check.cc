/*
 * Checks an installation in two passes without changing it. checkDataFiles first names the markers
 * of steps cut short, then tries every data file and remembers those that read, and last looks
 * among these for free classes whose report files still hold a set. Unreadable files and other
 * problems are counted apart in the DataCheck it returns.
 */
#include "exchange/data_check.h"

#include <set>

#include "exchange/command_errors.h"
#include "exchange/data_file_check.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

void nameMarkers(Disk& disk, std::ostream& out, DataCheck& found) {
  if (disk.exists(ERASING_MARKER)) {
    out << ERASING_MARKER << ": erasing all classes and reports was cut short; "
        << "the next start finishes it\n";
    ++found.otherProblems;
  }
  if (disk.exists(RESTORE_MARKER)) {
    out << RESTORE_MARKER << ": a restore was cut short; the next start finishes it\n";
    ++found.otherProblems;
  }
  if (disk.exists(DELETING_MARKER)) {
    out << DELETING_MARKER << ": deleting a class was cut short; the next start finishes it\n";
    ++found.otherProblems;
  }
}

// Only files that read are looked at again.
void nameFreeClassesWithSets(DataFiles& files, const std::set<std::string>& readable,
                             std::ostream& out, DataCheck& found) {
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    // Readability is tested first: a class file that failed the first pass could throw here and
    // end the search before the later classes.
    if (!readable.count(classFileName(c)) || readClassTitle(files, ClassSlot::of(c)) != FREE_MARKER)
      continue;
    for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
      const std::string report = reportFileName(c, r);
      if (!readable.count(report) ||
          reportSlotState(probeReportSlot(files, ClassSlot::of(c), SetSlot::of(r))) ==
              ReportSlotState::Unassigned)
        continue;
      out << "class " << c << " is free, but " << report << " holds a set\n";
      // Counted once per set, not per class: a free class 2 with sets in R2 and R8 adds 2.
      ++found.otherProblems;
    }
  }
}

}  // namespace

DataCheck checkDataFiles(Disk& disk, std::ostream& out) {
  ThrowingHandler handler(&disk);
  DataFiles files(disk, handler);
  DataCheck found;
  nameMarkers(disk, out, found);
  std::set<std::string> readable;
  for (const std::string& name : dataFileNames()) {
    if (std::optional<std::string> problem = dataFileProblem(disk, files, name)) {
      out << name << ": " << *problem << "\n";
      ++found.unreadable;
    } else {
      readable.insert(name);
    }
  }
  // A fault here ends only the search for free classes; the counts made so far are still returned.
  try {
    nameFreeClassesWithSets(files, readable, out, found);
  } catch (const DiskFault&) {
    // Changed since it was read; the next check sees it.
  } catch (const DamagedFile&) {
  }
  return found;
}

}  // namespace mrv
