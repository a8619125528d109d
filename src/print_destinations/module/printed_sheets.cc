/*
 * Cuts text into sheets in one pass, with SheetBuilder gathering characters into a line, lines
 * into a sheet and sheets into the result. Lines and sheets are closed late, when the next item
 * needs room, so an exactly full one leaves no empty successor. finish() moves the sheets out, so
 * a builder serves one text.
 */
#include "print_destinations/module/printed_sheets.h"

#include "storage/cp437.h"

namespace mrv {

namespace {

class SheetBuilder {
 public:
  explicit SheetBuilder(int linesPerSheet) : linesPerSheet_(linesPerSheet) {}

  void character(char32_t code) {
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
    // Done even when the sheet has no lines, so a second form feed in a row gives an empty sheet.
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
  // A limit of 0 would match the still empty sheet_ in endLine() and put an empty sheet before the
  // first line.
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
      builder.character(decodeUtf8(text, i));
    }
  }
  return builder.finish();
}

}  // namespace mrv
