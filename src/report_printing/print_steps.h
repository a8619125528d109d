// Sends a printed page (or the summary) one output step at a time and looks
// at the keyboard between two steps, so that F10 can stop the output without
// cutting a step in half. A step is a whole line, or one piece of a line
// that is built in pieces.
#pragma once

#include <string>

#include "shell/console/console.h"
#include "print_destinations/printer.h"

namespace mrv {

// A line put together before it is sent, with the printer's tab rule: text
// asked for at a column already passed starts on a new line.
class LineText {
 public:
  LineText& at(int column, const std::string& text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int column_ = 1;
};

class PrintSteps {
 public:
  // Starts watching F10.
  PrintSteps(Console& console, Printer& printer);
  // A run given up part-way leaves F10 an ordinary key again.
  ~PrintSteps() { console_.disarmCancelKey(); }
  PrintSteps(const PrintSteps&) = delete;
  PrintSteps& operator=(const PrintSteps&) = delete;

  // Each is one output step; once F10 was pressed they send nothing. A
  // line begun with piece() or moveTo() is ended by line().
  void line(const std::string& text);
  void line(const LineText& text) { line(text.text()); }
  void emptyLines(int count);
  // Moves to `column` and sends `text`; the line stays open.
  void piece(int column, const std::string& text);
  void moveTo(int column);

  // Sends the form feed and a line end, which end the page whether it ran
  // to the end or was cut short, and stops watching F10. True when F10 was
  // pressed while the output was watched.
  bool finish();

 private:
  bool mayStartStep();

  Console& console_;
  Printer& printer_;
  bool started_ = false;
  bool cancelled_ = false;
};

}  // namespace mrv
