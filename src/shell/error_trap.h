// The one error trap: tells the user on row 25 whether to look at the
// printer or the disk, waits for a key and lets the failed operation be
// tried again. A missing file ends the program. At a printer fault of a
// print run, Escape gives the run up instead.
#pragma once

#include <string>

#include "shell/console/console.h"
#include "storage/error_handler.h"

namespace mrv {

inline const std::string PRINTER_MESSAGE =
    "        Please check printer/paper. Hit any key to continue";
inline const std::string DISK_MESSAGE =
    "       Please check disk/drive. Hit any key to continue";
inline const std::string MISSING_FILE_MESSAGE =
    "You are missing a necessary file. Please check disk and manual";

class ErrorTrap : public ErrorHandler {
 public:
  explicit ErrorTrap(Console& console) : console_(console) {}
  void handle(int error) override;
  // As handle(); the device's reason, when there is one, stands on row 24
  // while the message is shown. False when the key was Escape at a printer
  // message.
  bool handleOrGiveUp(int error, const std::string& reason) override;

 private:
  bool trap(int error, const std::string& reason, bool mayGiveUp);

  Console& console_;
};

}  // namespace mrv
