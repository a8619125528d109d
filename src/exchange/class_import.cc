/*
 * Turns a CSV list of student names into a new class file in the lowest free class slot. The whole
 * list and the class name are read and checked before a slot is looked for, so refused input
 * writes nothing. Helpers throw CommandFailed with a bare reason, and the callers put the context
 * in front as it passes: readStudents the line, importClassList the file name. Disk faults and
 * damaged files met on the way to the slot become the same exception.
 */
#include "exchange/class_import.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "classes/class_files.h"
#include "deletion/erasing.h"
#include "exchange/command_errors.h"
#include "storage/cp437.h"
#include "storage/csv.h"

namespace mrv {

namespace {

// Both limits count characters of code page 437, after the conversion.
constexpr int CLASS_NAME_LENGTH = 20;
constexpr int STUDENT_NAME_LENGTH = 25;
// Many times the largest class list; a bigger file is not one.
constexpr std::uintmax_t LARGEST_FILE = 1 << 20;

// Blanks inside the text stay; text of nothing but blanks and tabs gives "".
std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Only A to Z change, whatever the locale, so the bytes of other UTF-8 characters pass through
// untouched.
std::string lowerCaseAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// At least four hexadecimal digits: a tab gives "U+0009".
std::string codePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// The text in code page 437, as the class file holds it, or the reason it
// cannot be (`what` is "the name" or "the class name"). The text itself is
// named only once it is known to hold no control character.
std::string storedText(const std::string& utf8, const std::string& what, int longest,
                       const std::string& forbidden) {
  char32_t refused = 0;
  std::optional<std::string> text = utf8ToCp437(utf8, &refused);
  if (!text) {
    if (refused == 0xFFFD) throw CommandFailed(what + " is not UTF-8 text");
    if (refused < 32 || (refused >= 0x7F && refused < 0xA0))
      throw CommandFailed(what + " holds a control character (" + codePoint(refused) + ")");
    throw CommandFailed(what + " holds \"" + utf8Of(refused) + "\" (" +
                        codePoint(refused) + "), which a class file cannot hold");
  }
  // Names stand between double quotes in the class file, so a quote inside one would end it early.
  if (text->find('"') != std::string::npos)
    throw CommandFailed(what + " holds a double quote, which a class file cannot hold");
  // One byte is one character here: "José" counts 4, though it takes 5 bytes in UTF-8.
  if (static_cast<int>(text->size()) > longest)
    throw CommandFailed(what + " \"" + utf8 + "\" has " + std::to_string(text->size()) +
                        " characters, more than " + std::to_string(longest));
  // Stored as a name, the marker would make a class read as a free slot, or a student as deleted.
  if (*text == forbidden)
    throw CommandFailed(what + " \"" + forbidden + "\" is the program's marker of " +
                        (forbidden == FREE_MARKER ? "a free class slot" : "a deleted student"));
  return *text;
}

struct NameColumns {
  int name = -1, first = -1, last = -1;
};

// Titles match in any case and with blanks around them, so " First Name " is found. A column that
// is not there stays -1.
NameColumns findNameColumns(const CsvRow& header) {
  NameColumns columns;
  // The first column of each title counts.
  auto take = [](int& column, size_t i) {
    if (column < 0) column = static_cast<int>(i);
  };
  for (size_t i = 0; i < header.fields.size(); ++i) {
    const std::string title = lowerCaseAscii(trimmed(header.fields[i]));
    if (title == "name") take(columns.name, i);
    if (title == "first name") take(columns.first, i);
    if (title == "last name") take(columns.last, i);
  }
  // Half a pair is not enough: "first name" without "last name" is refused unless there is a
  // "name" column.
  if (columns.name < 0 && (columns.first < 0 || columns.last < 0))
    throw CommandFailed("line " + std::to_string(header.line) +
                        ": there is no \"name\" column, nor \"first name\" and \"last name\" "
                        "columns");
  return columns;
}

// A row may be shorter than the header; a cell it lacks reads as "", and so does column -1.
std::string field(const CsvRow& row, int column) {
  return column >= 0 && column < static_cast<int>(row.fields.size())
             ? trimmed(row.fields[static_cast<size_t>(column)])
             : "";
}

bool isBlank(const CsvRow& row) {
  for (const std::string& f : row.fields)
    if (!trimmed(f).empty()) return false;
  return true;
}

// "First Last", or the one of them that is there.
std::string studentName(const CsvRow& row, const NameColumns& columns) {
  // A "name" column wins over the other two, even where its cell is empty.
  if (columns.name >= 0) return field(row, columns.name);
  std::string first = field(row, columns.first), last = field(row, columns.last);
  // With one part empty the sum is just the other, without a stray blank: "" and "Lee" give "Lee".
  // Both empty give "", which readStudents refuses.
  return first.empty() || last.empty() ? first + last : first + " " + last;
}

std::vector<std::string> readStudents(const CsvTable& table) {
  if (table.rows.empty()) throw CommandFailed("the file is empty");
  const NameColumns columns = findNameColumns(table.rows[0]);
  std::vector<std::string> names;
  for (size_t r = 1; r < table.rows.size(); ++r) {
    const CsvRow& row = table.rows[r];
    if (isBlank(row)) continue;
    const std::string line = "line " + std::to_string(row.line) + ": ";
    // Tested after the blank rows are skipped and before a name is added, so a full class followed
    // by blank rows is still accepted.
    if (static_cast<int>(names.size()) == MAX_STUDENTS)
      throw CommandFailed(line + "more than " + std::to_string(MAX_STUDENTS) + " students");
    std::string name = studentName(row, columns);
    if (name.empty()) throw CommandFailed(line + "the name is empty");
    try {
      names.push_back(storedText(name, "the name", STUDENT_NAME_LENGTH, DELETED_STUDENT));
    } catch (const CommandFailed& refusal) {
      throw CommandFailed(line + refusal.what());
    }
  }
  if (names.empty()) throw CommandFailed("there are no students in the file");
  return names;
}

CsvTable readClassList(const std::string& path) {
  // The error code keeps these file system calls from throwing exceptions of their own, which
  // importClassList does not catch.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) throw CommandFailed("there is no such file");
  if (std::filesystem::is_directory(path, error)) throw CommandFailed("it is a folder");
  if (std::filesystem::is_regular_file(path, error) &&
      std::filesystem::file_size(path, error) > LARGEST_FILE)
    throw CommandFailed("the file is larger than any class list");
  // Binary, so that the reader gets the bytes and line ends just as they are in the file.
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) throw CommandFailed("the file cannot be read");
  CsvTable table;
  std::string problem;
  if (!readCsv(bytes, &table, &problem)) throw CommandFailed(problem);
  return table;
}

std::string lowestFreeSlot(DataFiles& files) {
  try {
    // Slots count from 1; a result of 0 means that none is free and leads to the last throw.
    if (int slot = lowestFreeClassSlot(files)) return std::to_string(slot);
  } catch (const DiskFault& fault) {
    throw CommandFailed("the class and report files cannot be read: " + faultText(fault.error));
  } catch (const DamagedFile& damage) {
    throw CommandFailed(damage.fileName + " is damaged: " + damageText(damage));
  }
  throw CommandFailed("all " + std::to_string(MAX_CLASSES) + " classes are assigned");
}

}  // namespace

void importClassList(Disk& disk, const std::string& path,
                     const std::optional<std::string>& className, std::ostream& out) {
  const std::string source = std::filesystem::path(path).filename().string();
  try {
    // A class added now would be erased with the others once the erasing is finished.
    if (disk.exists(ERASING_MARKER))
      throw CommandFailed(
          "erasing all classes and reports was cut short; start merivane once to finish it");
    std::vector<std::string> students = readStudents(readClassList(path));
    const bool named = className.has_value();
    // Without a given name, "Math 7.csv" makes the class "Math 7". A given name that is blank is
    // refused, not replaced by the file's.
    const std::string name =
        trimmed(named ? *className : std::filesystem::path(path).stem().string());
    const std::string what = named ? "the class name" : "the class name taken from the file name";
    if (name.empty()) throw CommandFailed(what + " is empty");
    ClassRecord record;
    record.className = storedText(name, what, CLASS_NAME_LENGTH, FREE_MARKER);
    // Categories count from 1; the new class starts with a single one that carries the full weight
    // of 100.
    record.categoryName[1] = FIRST_CATEGORY;
    record.categoryWeight[1] = 100;
    record.studentCount = static_cast<float>(students.size());
    // Students count from 1 in the record, so students[0] goes to studentName[1].
    for (size_t i = 0; i < students.size(); ++i) record.studentName[i + 1] = students[i];

    // With this handler a disk fault arrives as an exception, which lowestFreeSlot and the catch
    // below turn into a refusal.
    ThrowingHandler handler;
    DataFiles files(disk, handler);
    const std::string digit = lowestFreeSlot(files);
    try {
      writeNewClassFile(files, digit, record);
    } catch (const DiskFault& fault) {
      throw CommandFailed("class" + digit + " cannot be written: " + faultText(fault.error));
    }
    // The record holds code page 437, so the name is turned back into UTF-8 for the output.
    out << "class " << digit << ": " << cp437ToUtf8(record.className) << ", " << students.size()
        << (students.size() == 1 ? " student" : " students") << "\n";
  } catch (const CommandFailed& refusal) {
    throw CommandFailed("cannot import " + source + ": " + refusal.what());
  }
}

}  // namespace mrv
