#include "shell/error_trap.h"

#include "shell/program_stop.h"

namespace mrv {

namespace {

bool isPrinterError(int e) {
  return e == errors::DEVICE_TIMEOUT || e == errors::DEVICE_FAULT ||
         e == errors::OUT_OF_PAPER || e == errors::DEVICE_IO ||
         e == errors::DEVICE_UNAVAILABLE;
}

bool isDiskError(int e) {
  return e == errors::DEVICE_IO || e == errors::DISK_FULL || e == errors::TOO_MANY_FILES ||
         e == errors::PERMISSION_DENIED || e == errors::DISK_NOT_READY ||
         e == errors::DISK_MEDIA;
}

constexpr int REASON_ROW = 24;

// A device's words (UTF-8) as screen text: one character for each
// character, a '?' for what is not plain ASCII, cut to the width of a row.
std::string reasonText(const std::string& reason) {
  std::string text;
  for (unsigned char c : reason) {
    if ((c & 0xC0) == 0x80) continue;
    text += c >= 0x80 ? '?' : (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
  }
  text.resize(SCREEN_COLUMNS, ' ');
  return text;
}

// Shows `reason` on its row and puts back what was there when destroyed.
class ReasonOnScreen {
 public:
  ReasonOnScreen(Console& console, const std::string& reason) : console_(console) {
    if (reason.empty()) return;
    shown_ = true;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
      saved_[column - 1] = console.screen().at(REASON_ROW, column);
    console.moveCursor(REASON_ROW, 1);
    console.write(reasonText(reason));
  }
  ~ReasonOnScreen() {
    if (!shown_) return;
    const int colour = console_.colour();
    const int background = console_.background();
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = saved_[column - 1];
      console_.setColour(cell.colour, cell.background);
      console_.moveCursor(REASON_ROW, column);
      console_.write(std::string(1, static_cast<char>(cell.character)));
    }
    console_.setColour(colour, background);
  }
  ReasonOnScreen(const ReasonOnScreen&) = delete;
  ReasonOnScreen& operator=(const ReasonOnScreen&) = delete;

 private:
  Console& console_;
  bool shown_ = false;
  Cell saved_[SCREEN_COLUMNS];
};

}  // namespace

void ErrorTrap::handle(int error) { trap(error, "", false); }

bool ErrorTrap::handleOrGiveUp(int error, const std::string& reason) {
  return trap(error, reason, true);
}

// The messages keep the current colour and cursor visibility; the cursor goes
// back where it was, and the screen goes on as if nothing happened.
bool ErrorTrap::trap(int error, const std::string& reason, bool mayGiveUp) {
  const int row = console_.screen().cursorRow;
  const int column = console_.screen().cursorColumn;
  console_.beep();
  // Error 57 belongs to both groups; its disk message replaces the printer
  // message whole, leaving no tail of the longer text beside it.
  const bool printerFault = isPrinterError(error) && !isDiskError(error);
  if (printerFault) {
    console_.moveCursor(25, 1);
    console_.write(PRINTER_MESSAGE);
  }
  if (error == errors::FILE_NOT_FOUND) {
    console_.clearScreen();
    console_.writeLine(MISSING_FILE_MESSAGE);
    console_.refresh();
    throw ProgramStop{1, MISSING_FILE_MESSAGE, true};
  }
  if (isDiskError(error)) {
    console_.moveCursor(25, 1);
    console_.write(DISK_MESSAGE);
  }
  Key key;
  {
    ReasonOnScreen shown(console_, reason);
    key = console_.readKey();
  }
  console_.moveCursor(25, 1);
  console_.write(std::string(75, ' '));
  console_.moveCursor(row, column);
  // Only the printer message offers the way out; a disk fault is tried
  // again until it is mended, as the data being saved must not be lost.
  return !(mayGiveUp && printerFault && key == keys::ESCAPE);
}

}  // namespace mrv
