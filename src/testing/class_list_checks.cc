/*
 * Imports arbitrary bytes as a class list on an in-memory disk and returns the first broken rule
 * as text. A refusal is checked against a snapshot of the disk taken before the import. An
 * accepted list is loaded back from its class file and compared with a separate reading of the
 * same bytes, so the import's own report is not the only evidence.
 */
#include "testing/class_list_checks.h"

#include <map>
#include <sstream>

#include "classes/import/class_import.h"
#include "classes/import/class_list_reader.h"
#include "exchange/command_errors.h"
#include "records/class_files.h"
#include "setup/new_installation.h"
#include "testing/memory_disk.h"

namespace mrv {

namespace {

std::map<std::string, std::string> snapshotOf(const MemoryDisk& disk) {
  std::map<std::string, std::string> files;
  for (const std::string& name : disk.fileNames()) files[name] = disk.contents(name);
  return files;
}

bool fitsAClassFile(const std::string& name) {
  // The length is counted in bytes, not in characters.
  if (name.empty() || static_cast<int>(name.size()) > STUDENT_NAME_LENGTH) return false;
  if (name == DELETED_STUDENT || name.find('"') != std::string::npos) return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

// The students the list holds, in the order asked for.
std::vector<std::string> expectedNames(const std::string& bytes, NameOrder order) {
  ParsedClassList list = readClassList(bytes);
  putInOrder(list.students, order);
  std::vector<std::string> names;
  for (const ListedStudent& s : list.students) names.push_back(s.name);
  return names;
}

}  // namespace

std::string checkClassListImport(const std::string& bytes) {
  MemoryDisk disk;
  std::ostringstream ignored;
  makeNewInstallation(disk, ignored);
  disk.put("class1", "\"list\",\"GRADES\",\"\",\"\",100,0,0\r\n1\r\n\"Al\"\r\n\x1A");
  // Taken after the setup, so that a difference can only come from the import. Comparing names and
  // contents shows files added, changed or removed.
  const auto before = snapshotOf(disk);
  ImportChoice choice;
  const NameOrder orders[] = {NameOrder::AsListed, NameOrder::LastName, NameOrder::FirstName};
  // Lengths 0 to 5 reach all six combinations: 5 gives FirstName (5 % 3 = 2) with again set (5 / 3
  // = 1, odd).
  choice.order = orders[bytes.size() % 3];
  choice.again = bytes.size() / 3 % 2 == 1;

  ImportedClass imported;
  try {
    // Only ImportRefused counts as a refusal; another exception leaves this function and reaches
    // the caller.
    imported = importClassBytes(disk, bytes, "list.csv", choice);
  } catch (const ImportRefused& refusal) {
    if (refusal.reasons.empty()) return "a refusal gave no reason";
    if (snapshotOf(disk) != before) return "a refused import wrote a file";
    return "";
  }
  ThrowingHandler handler;
  DataFiles files(disk, handler);
  ClassRecord record;
  try {
    // False means a free slot, which is wrong here because the import has just reported writing a
    // class to it.
    if (!loadClassFile(files, ClassSlot::of(imported.classNumber), record))
      return "the imported class's slot reads as free";
  } catch (const std::exception&) {
    return "the imported class file does not load";
  } catch (const DiskFault&) {
    return "the imported class file cannot be read";
  }
  if (record.className != imported.className) return "the class name did not round-trip";
  if (record.studentCount != imported.students) return "the student count did not round-trip";
  std::vector<std::string> names;
  // Students are numbered from 1 in the record.
  for (int i = 1; i <= record.studentCount; ++i) {
    if (!fitsAClassFile(record.studentName[i])) return "a name that a class file cannot hold";
    names.push_back(record.studentName[i]);
  }
  // Compares the whole sequence, so a lost, doubled or misplaced student is noticed even when the
  // count is right.
  if (names != expectedNames(bytes, choice.order))
    return "the students did not round-trip in their order";
  return "";
}

}  // namespace mrv
