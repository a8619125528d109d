/*
 * Frees a whole class or one report set, with a copy of the data files made first.
 * deleteClassOrSet hands the work to deleteOne, which refuses a free slot, has archived make the
 * copy, frees the slot and returns the line to print. A disk fault or a damaged file on the way
 * becomes a CommandFailed, which runCommand prints before it returns 1.
 */
#include "exchange/delete_command.h"

#include <ctime>

#include "records/class_files.h"
#include "deletion/single_deletion.h"
#include "exchange/command_errors.h"
#include "records/report_files.h"
#include "storage/cp437.h"
#include "storage/data_archive.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

std::string setWords(int classNumber, int setNumber) {
  return "set " + std::to_string(setNumber) + " of class " + std::to_string(classNumber);
}

int setsHeld(DataFiles& files, ClassSlot classSlot) {
  int sets = 0;
  for (const std::string& first : probeReportSlots(files, classSlot))
    sets += reportSlotState(first) != ReportSlotState::Unassigned;
  return sets;
}

std::string archived(Disk& disk) {
  std::string made;
  if (int error = makeArchive(disk, std::time(nullptr), &made))
    throw CommandFailed("the data files cannot be copied to " + ARCHIVE_FOLDER + "/ (" +
                        faultText(error) + "), nothing was deleted");
  return ARCHIVE_FOLDER + "/" + made;
}

// What it erased, then where the copy is, on one line.
std::string deleteOne(DataFiles& files, int classNumber, int setNumber) {
  const std::string classDigit = std::to_string(classNumber);
  const ClassSlot classSlot = ClassSlot::of(classNumber);
  const std::string title = readClassTitle(files, classSlot);
  // Set numbers start at 1, so 0 or less means the whole class.
  if (setNumber > 0) {
    const std::string first = probeReportSlot(files, classSlot, SetSlot::of(setNumber));
    if (reportSlotState(first) == ReportSlotState::Unassigned)
      throw CommandFailed(setWords(classNumber, setNumber) + " is free; nothing was deleted");
    // The copy comes after the test for a free set, so that a refusal leaves no archive behind,
    // and before the erasing, so that a failed copy throws while everything still stands.
    const std::string copy = archived(files.disk());
    freeReportSet(files, classSlot, SetSlot::of(setNumber));
    return "deleted " + setWords(classNumber, setNumber) + " (" + cp437ToUtf8(first) +
           "); the files as they were before are in " + copy;
  }
  if (title == FREE_MARKER)
    throw CommandFailed("class " + classDigit + " is free; nothing was deleted");
  // Counted before freeClass, while the report files still show which sets were held.
  const int sets = setsHeld(files, classSlot);
  const std::string copy = archived(files.disk());
  freeClass(files, classSlot);
  return "deleted class " + classDigit + " (" + cp437ToUtf8(title) + ") and its " +
         std::to_string(sets) + (sets == 1 ? " report set" : " report sets") +
         "; the files as they were before are in " + copy;
}

}  // namespace

void deleteClassOrSet(Disk& disk, int classNumber, int setNumber, std::ostream& out) {
  ThrowingHandler handler;
  DataFiles files(disk, handler);
  try {
    out << deleteOne(files, classNumber, setNumber) << "\n";
  } catch (const DiskFault& fault) {
    // A fault can also come from the freeing, after the copy was made, so this message does not
    // say that nothing was deleted.
    throw CommandFailed("a data file cannot be read or written: " + faultText(fault.error));
  } catch (const DamagedFile& damage) {
    throw CommandFailed(damage.fileName + " is damaged: " + damageText(damage) +
                        "; nothing was deleted");
  }
}

}  // namespace mrv
