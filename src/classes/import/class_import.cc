/*
 * Turns the bytes of a class list into a class file in the lowest free slot. importClassList is
 * the command: it reads the file, hands the bytes to importClassBytes and prints what was made.
 * importClassBytes parses, orders and names the list, then checks the slots and writes the file as
 * its last step, so a refusal before that point has written no class. Refusals travel as
 * ImportRefused, which importClassList turns into one CommandFailed message.
 */
#include "classes/import/class_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "classes/import/class_list_reader.h"
#include "records/class_files.h"
#include "storage/file_names.h"
#include "exchange/command_errors.h"
#include "records/class_files.h"
#include "storage/cp437.h"
#include "storage/nearest_letter.h"
#include "storage/trimmed.h"
#include "storage/system_calls.h"

namespace mrv {

namespace {

// Throws a refusal with a single reason, no holding class and no line count. Being noreturn, it
// may end a function that has to return a value.
[[noreturn]] void refuse(const std::string& reason) { throw ImportRefused{{reason}, 0, 0}; }

std::string slotName(int n) { return "class" + std::to_string(n); }

// The class in slot n, or false when the slot is free.
bool loadSlot(DataFiles& files, int n, ClassRecord& record) {
  // False means a free slot, so a slot that cannot be read must not end in false: it stops the
  // import with a refusal that names it.
  try {
    clearClassRecord(record);
    return loadClassFile(files, ClassSlot::of(n), record);
  } catch (const DiskFault& fault) {
    refuse(slotName(n) + " cannot be read: " + faultText(fault));
  } catch (const DamagedFile& damage) {
    refuse(slotName(n) + " is damaged: " + damageText(damage));
  }
}

// Sorting lets two lists be compared with == whatever their order. Repeated names stay, so a list
// with two students of one name differs from a list with one.
std::vector<std::string> sortedNames(const ClassRecord& record) {
  std::vector<std::string> names;
  for (int i = 1; i <= record.studentCount; ++i)
    if (record.studentName[static_cast<size_t>(i)] != DELETED_STUDENT)
      names.push_back(record.studentName[static_cast<size_t>(i)]);
  std::sort(names.begin(), names.end());
  return names;
}

// Refuses, naming the class, a list that an assigned class holds already:
// the same class name and the same students, in any order.
void refuseAListHeldAlready(DataFiles& files, const ClassRecord& record) {
  const std::vector<std::string> names = sortedNames(record);
  for (int n = 1; n <= MAX_CLASSES; ++n) {
    ClassRecord assigned;
    if (loadSlot(files, n, assigned) && assigned.className == record.className &&
        sortedNames(assigned) == names)
      throw ImportRefused{
          {"class " + std::to_string(n) + " already holds this list; --again imports it anyway"},
          n,
          0};
  }
}

ClassSlot lowestFreeSlot(DataFiles& files) {
  try {
    // A slot that is not chosen means that none can be used, and control falls to the last
    // refusal.
    if (const ClassSlot slot = lowestFreeClassSlot(files); slot.chosen()) return slot;
  } catch (const DiskFault& fault) {
    refuse("the class and report files cannot be read: " + faultText(fault));
  } catch (const DamagedFile& damage) {
    refuse(damage.fileName + " is damaged: " + damageText(damage));
  }
  refuse("all " + std::to_string(MAX_CLASSES) + " classes are assigned");
}

// The class name in code page 437; a change of the nearest letters is put
// on `changes`.
std::string classNameOf(const std::string& fileName, const ImportChoice& choice,
                        std::vector<NearestChange>& changes) {
  // A name given in the choice wins over the file's: "Art 8.csv" makes "Art 8" only when none was
  // given. The remedy is added only to refusals of a name taken from the file.
  const bool named = choice.className.has_value();
  const std::string name =
      trimmed(named ? *choice.className : std::filesystem::path(fileName).stem().string());
  const std::string what = named ? "the class name" : "the class name taken from the file name";
  const std::string remedy = named || choice.nameRemedy.empty() ? "" : "; " + choice.nameRemedy;
  // The last field sets classNameUnfit, by which a caller can tell a refused name from a refused
  // list.
  auto unfit = [](const std::string& reason) {
    throw ImportRefused{{reason}, 0, 0, {}, true};
  };
  if (name.empty()) unfit(what + " is empty" + remedy);
  // FREE_MARKER is passed along because a class of that name would read as a free slot.
  StoredText stored = storedText(name, CLASS_NAME_LENGTH, FREE_MARKER, choice.nearestLetters);
  if (!stored.text) unfit(what + " \"" + printable(name) + "\" " + stored.reason + remedy);
  if (stored.changed) changes.push_back({"the class name", name, *stored.text});
  return *stored.text;
}

}  // namespace

namespace {

// Up to `limit` + 1 bytes.
std::string readPlainFile(const std::string& path, std::size_t limit) {
  // Not blocking: opening a FIFO for reading would wait for a writer.
  FileDescriptor file = openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file) {
    if (errno == ENOENT) refuse("there is no such file");
    if (errno == EISDIR) refuse("it is a folder");
    refuse("the file cannot be read: " + faultWords(errno, path));
  }
  // Opening a folder for reading can succeed, so the kind of file is checked here. Asking the open
  // descriptor rather than the path means that the file checked is the one read.
  struct stat status {};
  if (fstat(file.get(), &status) != 0) refuse("the file cannot be read: " + faultWords(errno, path));
  if (S_ISDIR(status.st_mode)) refuse("it is a folder");
  if (!S_ISREG(status.st_mode)) refuse("it is not a plain file");
  std::string bytes;
  char buffer[65536];
  // Stops one byte past the limit, which is how a caller tells a file of exactly `limit` bytes
  // from a larger one.
  while (bytes.size() <= limit) {
    const size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t got = read(file.get(), buffer, wanted);
    // A signal that arrives before any data is no fault, so the read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse("the file cannot be read: " + faultWords(errno, path));
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

}  // namespace

std::string readClassListFile(const std::string& path, std::size_t limit) {
  std::string bytes = readPlainFile(path, limit);
  if (bytes.size() > limit) refuse("the file is larger than any class list");
  return bytes;
}

std::string readFirstBytes(const std::string& path, std::size_t count) {
  std::string bytes = readPlainFile(path, count);
  // Drops the extra byte that readPlainFile may add: for a count of 4 and a file of 10 bytes it
  // returns 5, and 4 are kept.
  bytes.resize(std::min(bytes.size(), count));
  return bytes;
}

ImportedClass importClassBytes(Disk& disk, const std::string& bytes, const std::string& fileName,
                               const ImportChoice& choice) {
  if (disk.exists(ERASING_MARKER)) refuse(ERASING_UNFINISHED);
  ParsedClassList list;
  try {
    list = readClassList(bytes, {choice.encoding, choice.nearestLetters});
  } catch (const ListRefused& refusal) {
    throw ImportRefused{refusal.reasons, 0, refusal.lines, refusal.nearestNames};
  }
  // Must come before the record is filled, since a student's place in the list becomes the
  // student's number.
  putInOrder(list.students, choice.order);
  std::vector<NearestChange> changes;
  ClassRecord record;
  record.className = classNameOf(fileName, choice, changes);
  changes.insert(changes.end(), list.changes.begin(), list.changes.end());
  // The new class starts with one category that carries the full weight, so its weights total 100
  // from the start.
  record.categoryName[1] = FIRST_CATEGORY;
  record.categoryWeight[1] = 100;
  record.studentCount = static_cast<int>(list.students.size());
  // Student numbers start at 1, so list entry 0 becomes student 1.
  for (size_t i = 0; i < list.students.size(); ++i)
    record.studentName[i + 1] = list.students[i].name;

  ThrowingHandler handler(&disk);
  DataFiles files(disk, handler);
  // `again` skips only the search for the same list; the class still needs a free slot.
  if (!choice.again) refuseAListHeldAlready(files, record);
  const ClassSlot slot = lowestFreeSlot(files);
  try {
    writeNewClassFile(files, slot, record);
  } catch (const DiskFault& fault) {
    refuse(slotName(slot.number()) + " cannot be written: " + faultText(fault));
  }
  return {slot.number(), record.className, static_cast<int>(list.students.size()),
          list.encoding, list.chosenEncoding, changes};
}

std::string importSummary(const ImportedClass& imported) {
  return "class " + std::to_string(imported.classNumber) + ": " + cp437ToUtf8(imported.className) +
         ", " + std::to_string(imported.students) +
         (imported.students == 1 ? " student" : " students");
}

std::string classNameSuggested(const std::string& fileName) {
  const std::string stem = trimmed(std::filesystem::path(fileName).stem().string());
  std::string name;
  // decodeUtf8 moves `at` past what it reads, and that is what ends the loop.
  for (size_t at = 0; at < stem.size();) {
    const char32_t c = decodeUtf8(stem, at);
    const std::optional<std::string> nearest = c == NOT_UTF8 ? std::nullopt : nearestLetters(c);
    // Besides letters without a nearest one, control characters and the double quote are dropped,
    // as a class file cannot hold a quote inside a name.
    if (nearest && c >= 32 && c != '"') name += *nearest;
  }
  // The cut can end on a space, hence the second trim: "Introduction to Art for Beginners" is cut
  // to 20 characters, "Introduction to Art ", and loses the last one.
  return trimmed(name.substr(0, std::min(name.size(), static_cast<size_t>(CLASS_NAME_LENGTH))));
}

void importClassList(Disk& disk, const std::string& path, const ImportChoice& choice,
                     std::ostream& out) {
  const std::string fileName = std::filesystem::path(path).filename().string();
  try {
    const ImportedClass imported =
        importClassBytes(disk, readClassListFile(path), fileName, choice);
    // The note appears only when the encoding was found from the bytes; one named by the user
    // needs no explanation.
    if (!imported.chosenEncoding && imported.encoding == TextEncoding::Windows1252)
      out << "read as Windows-1252, since " << fileName
          << " is not UTF-8; a list written in another encoding is read with --encoding NAME"
             " (windows-1250 for Central Europe)\n";
    for (const NearestChange& change : imported.changes)
      out << change.where << ": \"" << change.listed << "\" written as \""
          << cp437ToUtf8(change.written) << "\"\n";
    out << importSummary(imported) << "\n";
  } catch (const ImportRefused& refusal) {
    const std::vector<std::string>& reasons = refusal.reasons;
    const std::string nearest = refusal.nearestNames.empty()
                                    ? ""
                                    : "; --nearest-letters writes the nearest letters instead";
    // A single reason stays on the line of the command's message; several get a line each below
    // it.
    if (reasons.size() == 1)
      throw CommandFailed("cannot import " + fileName + ": " + reasons[0] + nearest);
    std::string text = "cannot import " + fileName + ":";
    // With 61 reasons and 50 named, the text goes on with "and 11 more". The count of bad lines is
    // printed separately, because a reason need not be about a line.
    const size_t named = std::min(reasons.size(), static_cast<size_t>(MOST_FAULTS_NAMED));
    for (size_t i = 0; i < named; ++i) text += "\n  " + reasons[i];
    if (reasons.size() > named)
      text += "\n  and " + std::to_string(reasons.size() - named) + " more";
    text += "\n";
    if (refusal.lines > 0)
      text += std::to_string(refusal.lines) + (refusal.lines == 1 ? " line" : " lines") +
              " cannot be taken; ";
    text += "nothing was imported" + nearest;
    throw CommandFailed(text);
  }
}

}  // namespace mrv
