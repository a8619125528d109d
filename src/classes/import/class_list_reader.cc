#include "classes/import/class_list_reader.h"

#include <algorithm>
#include <cstdio>

#include "records/class_files.h"
#include "storage/cp437.h"
#include "storage/csv.h"
#include "storage/nearest_letter.h"
#include "storage/shown_text.h"

namespace mrv {

namespace {

const std::vector<std::string> NAME_TITLES = {"name", "student", "student name",
                                              "full name", "pupil", "learner"};
const std::vector<std::string> LAST_NAME_TITLES = {"last name", "surname", "family name", "last"};
const std::vector<std::string> FIRST_NAME_TITLES = {"first name", "given name", "given names",
                                                    "forename", "first"};
// One column of names written last name first, as school systems export
// them: "Müller, Zoë".
const std::vector<std::string> LAST_FIRST_TITLES = {"last, first", "last name, first name",
                                                    "surname, forename"};

// Titles compare without letter case and blanks: "Student Name", "STUDENTNAME".
std::string titleKey(const std::string& title) {
  std::string key;
  for (char c : title) {
    if (c == ' ' || c == '\t') continue;
    key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

bool isOneOf(const std::string& title, const std::vector<std::string>& titles) {
  for (const std::string& known : titles)
    if (titleKey(title) == titleKey(known)) return true;
  return false;
}

std::string quotedList(const std::vector<std::string>& titles) {
  std::string text;
  for (size_t i = 0; i < titles.size(); ++i) {
    if (i > 0) text += i + 1 == titles.size() ? " or " : ", ";
    text += "\"" + titles[i] + "\"";
  }
  return text;
}

std::string codePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

bool isControl(char32_t c) { return c < 32 || (c >= 0x7F && c < 0xA0); }

// The characters of the text that cannot be written (with `nearest`, those
// without a nearest letter), each once, in the text's order.
std::vector<char32_t> unwritable(const std::string& utf8, bool nearest) {
  std::vector<char32_t> found;
  for (size_t at = 0; at < utf8.size();) {
    const char32_t c = decodeUtf8(utf8, at);
    const bool written = nearest ? nearestLetters(c).has_value() : unicodeToCp437(c).has_value();
    if (!written && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
  }
  return found;
}

// "\"Ł\" (U+0141) and \"Ś\" (U+015A)"
std::string letterList(const std::vector<char32_t>& letters) {
  std::string text;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) text += i + 1 == letters.size() ? " and " : ", ";
    text += "\"" + utf8Of(letters[i]) + "\" (" + codePoint(letters[i]) + ")";
  }
  return text;
}

struct NameColumns {
  int name = -1, first = -1, last = -1, lastFirst = -1;
  bool found() const { return name >= 0 || lastFirst >= 0 || (first >= 0 && last >= 0); }
  bool namesLast() const { return name < 0 && (lastFirst >= 0 || last >= 0); }
};

NameColumns findNameColumns(const CsvRow& header) {
  NameColumns columns;
  // The first column of each kind counts.
  auto take = [](int& column, size_t i) {
    if (column < 0) column = static_cast<int>(i);
  };
  for (size_t i = 0; i < header.fields.size(); ++i) {
    const std::string& title = header.fields[i];
    if (isOneOf(title, NAME_TITLES)) take(columns.name, i);
    if (isOneOf(title, LAST_NAME_TITLES)) take(columns.last, i);
    if (isOneOf(title, FIRST_NAME_TITLES)) take(columns.first, i);
    if (isOneOf(title, LAST_FIRST_TITLES)) take(columns.lastFirst, i);
  }
  return columns;
}

std::string noNameColumn(int line) {
  return "line " + std::to_string(line) + ": there is no name column; looked for " +
         quotedList(NAME_TITLES) + ", or a last name (" + quotedList(LAST_NAME_TITLES) +
         ") with a first name (" + quotedList(FIRST_NAME_TITLES) + ")";
}

// A spreadsheet's guard against formulas, as an export writes it.
std::string withoutFormulaGuard(const std::string& text) {
  if (text.size() >= 2 && text[0] == '\'' && std::string("=+-@").find(text[1]) != std::string::npos)
    return text.substr(1);
  return text;
}

std::string field(const CsvRow& row, int column) {
  return column >= 0 && column < static_cast<int>(row.fields.size())
             ? withoutFormulaGuard(trimmed(row.fields[static_cast<size_t>(column)]))
             : "";
}

// Blank, or the empty row of a wider sheet (",,") read as one column.
bool isBlank(const CsvRow& row) {
  for (const std::string& f : row.fields)
    if (f.find_first_not_of(" \t,;") != std::string::npos) return false;
  return true;
}

struct RowName {
  std::string whole, first, last;  // UTF-8
};

// "Müller, Zoë" as its last and first names; a name without a comma is
// the last name alone.
void splitLastFirst(const std::string& text, RowName& name) {
  const std::string::size_type comma = text.find(',');
  name.last = trimmed(text.substr(0, comma));
  name.first = comma == std::string::npos ? "" : trimmed(text.substr(comma + 1));
}

// "First Last", or the one of them that is there.
RowName nameOf(const CsvRow& row, const NameColumns& columns) {
  RowName name{"", field(row, columns.first), field(row, columns.last)};
  if (columns.name >= 0) {
    name.whole = field(row, columns.name);
    return name;
  }
  if (columns.lastFirst >= 0) splitLastFirst(field(row, columns.lastFirst), name);
  name.whole = name.first.empty() || name.last.empty() ? name.first + name.last
                                                       : name.first + " " + name.last;
  return name;
}

// The text in code page 437, with the nearest letters when asked; nullopt
// when it cannot be written so.
std::optional<std::string> cp437Of(const std::string& utf8, bool nearest) {
  return nearest ? withNearestLetters(utf8).text : utf8ToCp437(utf8);
}

// The student in code page 437, or the reason on *fault.
std::optional<ListedStudent> studentOf(const RowName& name, const NameColumns& columns,
                                       bool nearest, std::string* fault, bool* changed) {
  StoredText stored = storedText(name.whole, STUDENT_NAME_LENGTH, DELETED_STUDENT, nearest);
  if (!stored.text) {
    *fault = "\"" + printable(name.whole) + "\": the name " + stored.reason;
    return std::nullopt;
  }
  *changed = stored.changed;
  ListedStudent student = studentFromName(*stored.text);
  // A list's own last-name column says what the last name is.
  if (columns.namesLast()) {
    student.last = cp437Of(name.last, nearest).value_or(student.last);
    if (columns.first >= 0 || columns.lastFirst >= 0)
      student.first = cp437Of(name.first, nearest).value_or(student.first);
  }
  return student;
}

// A list of one column is one name a line: "Zhou, Amy" unquoted in a text
// file is a name typed last name first, not two fields.
CsvTable tableOf(const std::string& utf8) {
  CsvTable table;
  std::string problem;
  bool read = readCsv(utf8, &table, &problem);
  if (read && !table.rows.empty() && table.rows[0].fields.size() == 1)
    read = readCsv(utf8, NO_SEPARATOR, &table, &problem);
  if (!read) throw ListRefused{{problem}};
  return table;
}

}  // namespace

std::string printable(const std::string& utf8) { return shownText(utf8); }

StoredText storedText(const std::string& utf8, int longest, const std::string& marker,
                      bool nearest) {
  for (size_t at = 0; at < utf8.size();) {
    const char32_t c = decodeUtf8(utf8, at);
    if (c == NOT_UTF8) return {std::nullopt, "is not UTF-8 text"};
    if (isControl(c)) return {std::nullopt, "holds a control character (" + codePoint(c) + ")"};
  }
  const NearestText written =
      nearest ? withNearestLetters(utf8) : NearestText{utf8ToCp437(utf8), false, 0};
  if (!written.text) {
    const std::vector<char32_t> letters = unwritable(utf8, nearest);
    return {std::nullopt, "holds " + letterList(letters) + ", which a class file cannot hold"};
  }
  const std::string& text = *written.text;
  if (text.find('"') != std::string::npos)
    return {std::nullopt, "holds a double quote, which a class file cannot hold"};
  if (static_cast<int>(text.size()) > longest)
    return {std::nullopt, "has " + std::to_string(text.size()) + " characters, more than " +
                              std::to_string(longest)};
  if (text == marker)
    return {std::nullopt, "is the program's marker of " +
                              std::string(marker == FREE_MARKER ? "a free class slot"
                                                                : "a deleted student")};
  return {text, "", written.changed};
}

namespace {

// The list's text in UTF-8, read as the reading says. Throws ListRefused.
DecodedText decodedList(const std::string& bytes, const ListReading& reading) {
  if (reading.encoding) {
    NamedDecoding named = decodeAs(bytes, *reading.encoding);
    if (!named.utf8) throw ListRefused{{named.problem}};
    return {*named.utf8, TextEncoding::Utf8};
  }
  std::optional<DecodedText> decoded = decodeText(bytes);
  if (!decoded)
    throw ListRefused{{"the file is not text in UTF-8, UTF-16 or Windows-1252; save it from the "
                       "spreadsheet as CSV with the character set UTF-8 (\"CSV UTF-8\")"}};
  return *decoded;
}

struct NamedTable {
  CsvTable table;
  NameColumns columns;
};

// The table and its name columns. Throws ListRefused.
NamedTable namedTableOf(const std::string& utf8) {
  NamedTable named{tableOf(utf8), {}};
  if (named.table.rows.empty()) throw ListRefused{{"the file is empty"}};
  named.columns = findNameColumns(named.table.rows[0]);
  if (!named.columns.found()) throw ListRefused{{noNameColumn(named.table.rows[0].line)}};
  return named;
}

bool isAscii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 128) return false;
  return true;
}

}  // namespace

ParsedClassList readClassList(const std::string& bytes, const ListReading& reading) {
  const DecodedText decoded = decodedList(bytes, reading);
  const auto [table, columns] = namedTableOf(decoded.utf8);

  ParsedClassList list;
  list.encoding = decoded.encoding;
  list.chosenEncoding = reading.encoding;
  std::vector<std::string> faults;
  std::optional<std::string> tooMany;
  // The names as the nearest letters would write them, while they would
  // mend every fault.
  std::vector<std::string> nearestNames;
  bool nearestMends = true;
  int listed = 0;
  for (size_t r = 1; r < table.rows.size(); ++r) {
    const CsvRow& row = table.rows[r];
    if (isBlank(row)) continue;
    const std::string line = "line " + std::to_string(row.line);
    if (++listed == MAX_STUDENTS + 1)
      tooMany = line + ": more than " + std::to_string(MAX_STUDENTS) + " students";
    const RowName name = nameOf(row, columns);
    std::string fault;
    bool changed = false;
    if (name.whole.empty()) {
      faults.push_back(line + ": the name is empty");
      nearestMends = false;
    } else if (std::optional<ListedStudent> student =
                   studentOf(name, columns, reading.nearestLetters, &fault, &changed)) {
      list.students.push_back(*student);
      if (changed) list.changes.push_back({line, name.whole, student->name});
    } else {
      faults.push_back(line + ", " + fault);
      const StoredText mended = storedText(name.whole, STUDENT_NAME_LENGTH, DELETED_STUDENT, true);
      if (mended.text && !reading.nearestLetters)
        nearestNames.push_back(*mended.text);
      else
        nearestMends = false;
    }
  }
  if (tooMany || !faults.empty()) {
    ListRefused refusal{faults, static_cast<int>(faults.size())};
    // The whole list's fault comes before those of its lines.
    if (tooMany) refusal.reasons.insert(refusal.reasons.begin(), *tooMany);
    if (nearestMends && !tooMany) refusal.nearestNames = nearestNames;
    throw refusal;
  }
  if (list.students.empty()) throw ListRefused{{"there are no students in the file"}};
  return list;
}

std::vector<std::string> namesToCompare(const std::string& bytes, const std::string& encoding,
                                        std::size_t most) {
  ListReading reading;
  reading.encoding = encoding;
  const auto [table, columns] = namedTableOf(decodedList(bytes, reading).utf8);
  std::vector<std::string> first, beyondAscii;
  for (size_t r = 1; r < table.rows.size() && beyondAscii.size() < most; ++r) {
    const std::string name = nameOf(table.rows[r], columns).whole;
    if (name.empty()) continue;
    if (first.size() < most) first.push_back(name);
    if (!isAscii(name)) beyondAscii.push_back(name);
  }
  return beyondAscii.empty() ? first : beyondAscii;
}

bool isUnicodeText(const std::string& bytes) {
  const std::optional<DecodedText> decoded = decodeText(bytes);
  return decoded && decoded->encoding != TextEncoding::Windows1252;
}

bool hasNameHeader(const std::string& firstBytes) {
  // A first part may end inside a character of up to four bytes.
  std::optional<DecodedText> decoded;
  for (size_t cut = 0; cut < 4 && cut < firstBytes.size() && !decoded; ++cut)
    decoded = decodeText(firstBytes.substr(0, firstBytes.size() - cut));
  // Central European text may hold bytes that Windows-1252 leaves undefined.
  if (NamedDecoding central = decodeAs(firstBytes, "WINDOWS-1250"); !decoded && central.utf8)
    decoded = DecodedText{*central.utf8, TextEncoding::Utf8};
  if (!decoded) return false;
  const std::string& text = decoded->utf8;
  const size_t end = text.find_first_of("\r\n", text.find_first_not_of("\r\n"));
  CsvTable table;
  std::string problem;
  if (!readCsv(text.substr(0, end), &table, &problem) || table.rows.empty()) return false;
  return findNameColumns(table.rows[0]).found();
}

}  // namespace mrv
