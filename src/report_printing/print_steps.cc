/*
 * Builds printer lines by column and sends a page step by step, with a look at F10 between steps.
 */
#include "report_printing/print_steps.h"

namespace mrv {

LineText& LineText::at(int column, const std::string& text) {
  // After five characters from column 1 the next free column is 6, so text for column 4 goes on a
  // new line.
  if (column_ > column) {
    text_ += PRINTER_LINE_END;
    column_ = 1;
  }
  if (column > column_) {
    text_.append(static_cast<size_t>(column - column_), ' ');
    column_ = column;
  }
  text_ += text;
  column_ += static_cast<int>(text.size());
  return *this;
}

PrintSteps::PrintSteps(Console& console, Printer& printer)
    : console_(console), printer_(printer) {
  console_.armCancelKey();
}

// F10 is acted on between two steps only: the step under way always ends.
bool PrintSteps::mayStartStep() {
  if (cancelled_) return false;
  // The first step goes out without asking about F10.
  if (started_ && console_.cancelRequested()) {
    cancelled_ = true;
    return false;
  }
  started_ = true;
  return true;
}

void PrintSteps::line(const std::string& text) {
  if (mayStartStep()) printer_.printLine(text);
}

void PrintSteps::emptyLines(int count) {
  for (int i = 0; i < count; ++i) line("");
}

void PrintSteps::piece(int column, const std::string& text) {
  if (!mayStartStep()) return;
  printer_.printTab(column);
  printer_.printText(text);
}

void PrintSteps::moveTo(int column) {
  if (mayStartStep()) printer_.printTab(column);
}

bool PrintSteps::finish() {
  // F10 pressed during the last step had no later step to notice it, so it is caught here.
  if (!cancelled_ && console_.cancelRequested()) cancelled_ = true;
  console_.disarmCancelKey();
  printer_.printFormFeed();
  printer_.printLine("");
  return cancelled_;
}

}  // namespace mrv
