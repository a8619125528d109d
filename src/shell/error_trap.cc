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

}  // namespace

// The messages keep the current colour and cursor visibility; the cursor goes
// back where it was, and the screen goes on as if nothing happened.
void ErrorTrap::handle(int error) {
  const int row = console_.screen().cursorRow;
  const int column = console_.screen().cursorColumn;
  console_.beep();
  // Error 57 belongs to both groups; its disk message replaces the printer
  // message whole, leaving no tail of the longer text beside it.
  if (isPrinterError(error) && !isDiskError(error)) {
    console_.moveCursor(25, 1);
    console_.write(PRINTER_MESSAGE);
  }
  if (error == errors::FILE_NOT_FOUND) {
    console_.clearScreen();
    console_.writeLine(MISSING_FILE_MESSAGE);
    console_.refresh();
    throw ProgramStop{1, MISSING_FILE_MESSAGE};
  }
  if (isDiskError(error)) {
    console_.moveCursor(25, 1);
    console_.write(DISK_MESSAGE);
  }
  console_.readKey();
  console_.moveCursor(25, 1);
  console_.write(std::string(75, ' '));
  console_.moveCursor(row, column);
}

}  // namespace mrv
