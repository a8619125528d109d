// The one syntax of every data file: a record is a line of comma-separated
// items ending in CR LF; a string item is quoted, a number item is its
// number text; a written file ends with byte 26.
#pragma once

#include <string>
#include <vector>

namespace mrv {

// One item of a record, already in its written form.
struct Field {
  Field(const std::string& text);
  Field(const char* text) : Field(std::string(text)) {}
  Field(double number);
  Field(int number) : Field(static_cast<double>(number)) {}
  std::string encoded;
};

std::string encodeRecord(const std::vector<Field>& fields);

inline constexpr char END_OF_FILE_MARK = 26;

// Reads items back, one at a time. A line end separates items just as a
// comma does; byte 26 or the physical end ends the data. Files whose lines
// end in LF alone (no CR anywhere) are read with LF as the line end.
class RecordParser {
 public:
  explicit RecordParser(const std::string& bytes);
  // Each returns false when no item is left.
  bool readString(std::string* text);
  // False also when the item is not a number.
  bool readNumber(float* value);
  bool atEnd() const { return position_ >= end_; }
  // Skips what lies between two items; false when no item is left.
  bool moreItems();

 private:
  char peek() const { return position_ < end_ ? bytes_[position_] : '\0'; }
  void skipBlanks();
  bool atLineEnd() const;
  void consumeSeparator();

  std::string bytes_;
  size_t position_ = 0;
  size_t end_ = 0;
  bool lfOnly_ = false;
};

}  // namespace mrv
