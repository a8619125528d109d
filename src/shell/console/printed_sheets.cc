/*
 * Cuts a run of printer text into sheets of lines. printedSheets() walks the bytes once: line ends
 * and form feeds go straight to a SheetBuilder, and anything else is decoded to a code point that
 * takes one column. The builder fills a line, then a sheet, then the list. finish() must come
 * last, since it closes what is still open and gives the list away.
 */
#include "shell/console/printed_sheets.h"

namespace mrv {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The code point that starts at `text[i]`; `i` moves past it. A malformed or
// cut-off sequence stands for one replacement character per byte.
char32_t nextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = lead >= 0xF0 && lead <= 0xF4  ? 4
               : lead >= 0xE0                ? 3
               : lead >= 0xC2 && lead < 0xE0 ? 2
                                             : 0;
  if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
    ++i;
    return REPLACEMENT;
  }
  // Keeps the payload bits of the lead byte: for C3 A9 the mask 0x1F leaves 3, and the next byte
  // makes it (3 << 6) | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + static_cast<size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is used up, so a line end that follows it still ends the line.
      ++i;
      return REPLACEMENT;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // Over-long forms, surrogates and values past U+10FFFF are not characters.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
    ++i;
    return REPLACEMENT;
  }
  i += static_cast<size_t>(length);
  return code;
}

class SheetBuilder {
 public:
  explicit SheetBuilder(int linesPerSheet) : linesPerSheet_(linesPerSheet) {}

  void character(char32_t code) {
    // A full line is closed only when one more character comes, so 80 characters and a line end
    // make one line. endLine() treats a full sheet the same way.
    if (line_.size() == PRINTED_COLUMNS) endLine();
    line_ += code;
    pageOpen_ = true;
  }
  void endLine() {
    if (static_cast<int>(sheet_.size()) == linesPerSheet_) endSheet();
    sheet_.push_back(line_);
    line_.clear();
    pageOpen_ = true;
  }
  void formFeed() {
    if (!line_.empty()) endLine();
    endSheet();
    pageOpen_ = false;
  }
  std::vector<Sheet> finish() {
    if (!line_.empty()) endLine();
    if (pageOpen_) endSheet();
    return std::move(sheets_);
  }

 private:
  void endSheet() {
    sheets_.push_back(std::move(sheet_));
    sheet_.clear();
  }

  int linesPerSheet_;
  std::vector<Sheet> sheets_;
  Sheet sheet_;
  std::u32string line_;
  bool pageOpen_ = false;  // something was printed since the last form feed
};

}  // namespace

std::vector<Sheet> printedSheets(std::string_view text, int linesPerSheet) {
  // endLine() tests the sheet's size for equality, so with a limit below 0 a sheet would grow
  // without end.
  SheetBuilder builder(linesPerSheet < 1 ? 1 : linesPerSheet);
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      builder.endLine();
      ++i;
    } else if (c == '\f') {
      builder.formFeed();
      ++i;
      if (i < text.size() && text[i] == '\n') ++i;
    } else {
      builder.character(nextCodePoint(text, i));
    }
  }
  return builder.finish();
}

}  // namespace mrv
