/*
 * Puts the students of one class in name order: the class file is loaded, its deleted students are
 * dropped, the rest are sorted and the file is saved, and only then is the result told on `out`.
 * File operations run under a ThrowingHandler, so a disk fault arrives as an exception and, like a
 * damaged file, leaves here as CommandFailed.
 */
#include "exchange/class_sort.h"

#include "classes/import/class_import.h"
#include "exchange/command_errors.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "storage/cp437.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

// The record counts its names from 1, the returned list from 0.
std::vector<ListedStudent> studentsOf(const ClassRecord& record) {
  std::vector<ListedStudent> students;
  for (int i = 1; i <= record.studentCount; ++i)
    if (record.studentName[i] != DELETED_STUDENT)
      students.push_back(studentFromName(record.studentName[i]));
  return students;
}

// An incomplete set counts in both numbers: three sets in use, one of them incomplete, give "its 3
// report sets (1 of them open)".
void sayWhatTheSetsKeep(DataFiles& files, ClassSlot slot, std::ostream& out) {
  int sets = 0, open = 0;
  for (const std::string& first : probeReportSlots(files, slot)) {
    const ReportSlotState state = reportSlotState(first);
    if (state != ReportSlotState::Unassigned) ++sets;
    if (state == ReportSlotState::Incomplete) ++open;
  }
  if (sets == 0) return;
  const std::string openSets = open == 0 ? "" : " (" + std::to_string(open) + " of them open)";
  out << (sets == 1 ? "its report set" + openSets + " keeps the order it was made in"
                    : "its " + std::to_string(sets) + " report sets" + openSets +
                          " keep the order they were made in")
      << ", since each set holds its own copy of the list\n";
}

}  // namespace

bool sortClass(Disk& disk, int classNumber, NameOrder order, std::ostream& out) {
  const std::string digit = std::to_string(classNumber);
  const std::string name = classFileName(classNumber);
  // Checked before any data file is opened, since the start that finishes the erasing would take
  // the sorted class with it.
  if (disk.exists(ERASING_MARKER))
    throw CommandFailed("cannot sort class " + digit + ": " + ERASING_UNFINISHED);
  ThrowingHandler handler(&disk);
  DataFiles files(disk, handler);
  try {
    ClassRecord record;
    if (!loadClassFile(files, ClassSlot::of(classNumber), record)) return false;
    std::vector<ListedStudent> students = studentsOf(record);
    putInOrder(students, order);
    // Sorting also removes the deleted entries: five listed with two deleted leave a count of 3,
    // and the sorted names go to places 1 to 3.
    record.studentCount = static_cast<int>(students.size());
    for (size_t i = 0; i < students.size(); ++i) record.studentName[i + 1] = students[i].name;
    saveClassFile(files, name, record);
    out << "class " << digit << ": " << cp437ToUtf8(record.className) << ", " << students.size()
        << (students.size() == 1 ? " student" : " students") << " in order of "
        << (order == NameOrder::FirstName ? "first name" : "last name") << "\n";
    sayWhatTheSetsKeep(files, ClassSlot::of(classNumber), out);
  } catch (const DiskFault& fault) {
    throw CommandFailed(name + " cannot be read or written: " + faultText(fault));
  } catch (const DamagedFile& damage) {
    throw CommandFailed(damage.fileName + " is damaged: " + damageText(damage));
  }
  return true;
}

}  // namespace mrv
