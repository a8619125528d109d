/*
 * Reads separated text into rows of fields and writes rows back in the same form. Reading steps
 * over a byte order mark, takes the separator from the caller or from the first line that is not
 * blank, and hands both to CsvParser, which walks the bytes once with a single position. Writing
 * quotes a field where its content calls for it, by the same doubled-quote rule that the parser
 * undoes.
 */
#include "storage/csv.h"

#include "storage/text_encoding.h"

namespace mrv {

namespace {

// Separators inside quotes do not count, so a first line of "a,b";c gives the semicolon. A line
// without a separator, or a text of nothing but line breaks, gives the comma.
char separatorOfFirstLine(const std::string& bytes, size_t start) {
  bool quoted = false;
  size_t first = bytes.find_first_not_of("\r\n", start);
  for (size_t i = first; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ',' || c == ';' || c == '\t') return c;
    if (c == '\n' || c == '\r') break;
  }
  return ',';
}

// Keeps a reference to the bytes, which must outlive the parser. Lines are counted from 1 for rows
// and error messages.
class CsvParser {
 public:
  CsvParser(const std::string& bytes, size_t start, char separator)
      : bytes_(bytes), at_(start), separator_(separator) {}

  bool read(std::vector<CsvRow>* rows, std::string* error) {
    while (at_ < bytes_.size()) {
      // Blank lines make no row but are counted, so line numbers still match the text.
      if (atLineEnd()) {
        skipLineEnd();
        continue;
      }
      CsvRow row;
      row.line = line_;
      if (!readRow(&row.fields, error)) return false;
      rows->push_back(std::move(row));
    }
    return true;
  }

 private:
  // Reads the current byte, so callers check first that the end has not been reached.
  bool atLineEnd() const { return bytes_[at_] == '\n' || bytes_[at_] == '\r'; }

  void skipLineEnd() {
    if (bytes_[at_] == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n') ++at_;
    ++at_;
    ++line_;
  }

  // A quote opens a quoted field only as its first character; further in, it is ordinary text. A
  // text ending in a separator gets a last, empty field.
  bool readRow(std::vector<std::string>* fields, std::string* error) {
    for (;;) {
      std::string field;
      if (at_ < bytes_.size() && bytes_[at_] == '"') {
        if (!readQuoted(&field, error)) return false;
      } else {
        while (at_ < bytes_.size() && bytes_[at_] != separator_ && !atLineEnd())
          field += bytes_[at_++];
      }
      fields->push_back(std::move(field));
      if (at_ >= bytes_.size()) return true;
      if (atLineEnd()) {
        skipLineEnd();
        return true;
      }
      ++at_;  // the separator; a field follows it, if only an empty one
    }
  }

  // Inside quotes a doubled quote is one quote, and separators and line
  // breaks belong to the text.
  bool readQuoted(std::string* field, std::string* error) {
    // Remembered because the end of the text may be many lines below the quote that was left open.
    const int opened = line_;
    ++at_;
    for (;;) {
      if (at_ >= bytes_.size()) {
        *error = "line " + std::to_string(opened) + ": a quoted field is not closed";
        return false;
      }
      char c = bytes_[at_++];
      if (c == '"') {
        if (at_ < bytes_.size() && bytes_[at_] == '"') {
          *field += '"';
          ++at_;
          continue;
        }
        if (at_ < bytes_.size() && bytes_[at_] != separator_ && !atLineEnd()) {
          *error = "line " + std::to_string(line_) +
                   ": a quoted field is followed by text before the next separator";
          return false;
        }
        return true;
      }
      // The position is already past c, so a CR before LF is left for the LF to count, and the
      // pair is one line.
      if (c == '\n' || (c == '\r' && (at_ >= bytes_.size() || bytes_[at_] != '\n'))) ++line_;
      *field += c;
    }
  }

  const std::string& bytes_;
  size_t at_;
  char separator_;
  int line_ = 1;
};

bool needsQuotes(const std::string& field, char separator) {
  if (field.empty()) return false;
  if (field.front() == ' ' || field.back() == ' ') return true;
  return field.find_first_of(std::string("\"\r\n") + separator) != std::string::npos;
}

}  // namespace

bool readCsv(const std::string& bytes, CsvTable* table, std::string* error) {
  const size_t start = byteOrderMarkLength(bytes);
  return readCsv(bytes, separatorOfFirstLine(bytes, start), table, error);
}

bool readCsv(const std::string& bytes, char separator, CsvTable* table, std::string* error) {
  const size_t start = byteOrderMarkLength(bytes);
  table->separator = separator;
  // Rows are added as they are read, so after an error the table holds those before it.
  table->rows.clear();
  // A line end ends a field before it is looked at as a separator, so a
  // separator of '\n' is none at all.
  return CsvParser(bytes, start, separator).read(&table->rows, error);
}

std::string csvRow(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    const std::string& field = fields[i];
    if (!needsQuotes(field, separator)) {
      line += field;
      continue;
    }
    line += '"';
    // A quote inside the field is doubled, so 5" is written as "5""".
    for (char c : field) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line + "\r\n";
}

}  // namespace mrv
