// How the command-line commands fail: with a message on standard error and
// status 1, never by waiting for a key as the screens do.
#pragma once

#include <stdexcept>
#include <string>

#include "storage/data_files.h"
#include "storage/error_handler.h"

namespace mrv {

// A data error: the message goes to standard error and the status is 1.
struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A failed file operation, in place of the screens' retry after a key.
struct DiskFault {
  int error;
};

class ThrowingHandler : public ErrorHandler {
 public:
  void handle(int error) override { throw DiskFault{error}; }
};

// "missing", "the disk is full" and so on.
std::string faultText(int error);
// "item 9: not a number".
std::string damageText(const DamagedFile& damage);

}  // namespace mrv
