// Comma-separated values as spreadsheets read and write them: a table of
// text fields, quoted where a field holds the separator, a double quote or
// a line break. The bytes are taken and given as they are; the encoding of
// the text is the caller's business.
#pragma once

#include <string>
#include <vector>

namespace mrv {

struct CsvRow {
  int line = 0;  // the line the row begins on, counted from 1
  std::vector<std::string> fields;
};

struct CsvTable {
  char separator = ',';
  std::vector<CsvRow> rows;
};

// Reads a whole file. A UTF-8 byte order mark at the start is dropped; lines
// may end in CR LF or LF; empty lines are no rows. The separator is the
// first comma, semicolon or tab outside quotes on the first line (a comma
// when there is none), since spreadsheets in many locales write semicolons
// and "text" files are separated by tabs.
// Returns false, with *error naming the line, when a quoted field is not
// closed or is followed by something other than a separator or a line end.
bool readCsv(const std::string& bytes, CsvTable* table, std::string* error);
// The same with the separator given; NO_SEPARATOR makes each line one field.
constexpr char NO_SEPARATOR = '\n';
bool readCsv(const std::string& bytes, char separator, CsvTable* table, std::string* error);

// One row in CSV form, ended by CR LF.
std::string csvRow(const std::vector<std::string>& fields, char separator = ',');

}  // namespace mrv
