// The rule for errors, in every floor of the program:
// - A failed system call is a value, never an exception. Storage returns 0
//   or one of the error numbers below, and keeps the fault itself (errno
//   and path, storage/fault.h), which one table puts in words.
// - Exceptions only abandon a whole screen (DamagedFile, ProgramStop) or a
//   whole command (CommandFailed, a usage error), and are caught once,
//   where that screen or command began.
// - Nothing converts back and forth: a value becomes an exception once, at
//   the edge of a command (ThrowingHandler), and no exception is caught to
//   be turned into a value or into another exception of the same meaning.
//
// Where a failing device or file operation reports its error number. The
// handler tells the user and returns when the operation should be tried
// again; it does not return when the failure ends the program.
#pragma once

#include <string>

namespace mrv {

namespace errors {
constexpr int DEVICE_TIMEOUT = 24;
constexpr int DEVICE_FAULT = 25;
constexpr int OUT_OF_PAPER = 27;
constexpr int FILE_NOT_FOUND = 53;
constexpr int DEVICE_IO = 57;
constexpr int DISK_FULL = 61;
constexpr int TOO_MANY_FILES = 67;
constexpr int DEVICE_UNAVAILABLE = 68;
constexpr int PERMISSION_DENIED = 70;
constexpr int DISK_NOT_READY = 71;
constexpr int DISK_MEDIA = 72;
}  // namespace errors

struct ErrorHandler {
  virtual ~ErrorHandler() = default;
  virtual void handle(int error) = 0;
  // For an operation that the user may give up as a whole (a print run)
  // instead of trying again. `reason` is the device's own account of the
  // failure, empty when it gives none. False: the user gave up.
  virtual bool handleOrGiveUp(int error, const std::string& reason) {
    (void)reason;
    handle(error);
    return true;
  }
};

// Runs `operation` (which returns 0 or an error number) until it succeeds,
// passing each failure to the handler first.
template <typename Operation>
void retryUntilDone(ErrorHandler& handler, Operation operation) {
  for (;;) {
    int error = operation();
    if (error == 0) return;
    handler.handle(error);
  }
}

}  // namespace mrv
