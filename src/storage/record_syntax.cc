#include "storage/record_syntax.h"

#include <cmath>
#include <cstdlib>

#include "storage/number_text.h"
#include "storage/text_encoding.h"

namespace mrv {

// A quoted text has no escape, so a double quote inside it (only ever read
// from another tool's unquoted item) would split it into two items and shift
// every later field; it is written as an apostrophe instead.
Field::Field(const std::string& text) : encoded("\"") {
  for (char c : text) encoded += c == '"' ? '\'' : c;
  encoded += '"';
}

Field::Field(double number) : encoded(numberText(static_cast<float>(number))) {}

std::string encodeRecord(const std::vector<Field>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i].encoded;
  }
  return line + "\r\n";
}

RecordParser::RecordParser(const std::string& bytes) : bytes_(bytes) {
  size_t mark = bytes_.find(END_OF_FILE_MARK);
  end_ = mark == std::string::npos ? bytes_.size() : mark;
  lfOnly_ = bytes_.find('\r') == std::string::npos;
  // Some editors start a text file with the UTF-8 byte order mark; no file
  // this program writes begins with it, so it is no part of the first item.
  position_ = byteOrderMarkLength(bytes_);
}

void RecordParser::skipBlanks() {
  while (position_ < end_ && peek() == ' ') ++position_;
}

bool RecordParser::atLineEnd() const {
  return peek() == '\r' || (lfOnly_ && peek() == '\n');
}

// A comma, or a line end (CR and the LF after it), ends an item.
void RecordParser::consumeSeparator() {
  if (position_ >= end_) return;
  if (peek() == ',') {
    ++position_;
  } else if (peek() == '\r') {
    ++position_;
    if (position_ < end_ && peek() == '\n') ++position_;
  } else if (lfOnly_ && peek() == '\n') {
    ++position_;
  }
}

bool RecordParser::readString(std::string* text) {
  if (!moreItems()) return false;
  text->clear();
  if (peek() == '"') {
    size_t close = bytes_.find('"', position_ + 1);
    if (close == std::string::npos || close >= end_) close = end_;
    *text = bytes_.substr(position_ + 1, close - position_ - 1);
    position_ = close < end_ ? close + 1 : end_;
    skipBlanks();
    if (peek() == ',' || atLineEnd()) consumeSeparator();
    return true;
  }
  while (position_ < end_ && (peek() == ' ' || peek() == '\t')) ++position_;
  while (position_ < end_ && peek() != ',' && !atLineEnd()) {
    if (peek() != '\n') *text += peek();
    ++position_;
  }
  consumeSeparator();
  while (!text->empty() && text->back() == ' ') text->pop_back();
  return true;
}

// A stray LF left by an earlier item belongs to no item.
bool RecordParser::moreItems() {
  while (position_ < end_ && (peek() == '\n' || peek() == ' ')) ++position_;
  return position_ < end_;
}

bool RecordParser::readNumber(float* value) {
  if (!moreItems()) return false;
  std::string text;
  // An LF ends a number even in a file with CR LF line ends, so that a line
  // another tool ended with LF alone still reads; it belongs to no item.
  while (position_ < end_ && peek() != ',' && peek() != ' ' && peek() != '\n' &&
         !atLineEnd()) {
    text += peek();
    ++position_;
  }
  skipBlanks();
  if (peek() == ',' || atLineEnd()) consumeSeparator();
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
    return false;
  const char* begin = text.c_str();
  char* stop = nullptr;
  float number = std::strtof(begin, &stop);
  if (stop != begin + text.size()) return false;
  // A value too large for a single-precision number is as unreadable as
  // one that is not a number at all.
  if (!std::isfinite(number)) return false;
  *value = number;
  return true;
}

}  // namespace mrv
