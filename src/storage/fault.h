// A failed system call as the program keeps it: the errno that the system
// gave and the path that it concerns. One table of words, keyed by errno,
// says it wherever the program names a reason; and one map turns it into the
// number of the error trap, whose row-25 messages name only the device.
#pragma once

#include <string>

namespace mrv {

struct Fault {
  int errnoValue = 0;  // 0: no failure
  std::string path;    // the file or folder that it concerns; may be empty

  explicit operator bool() const { return errnoValue != 0; }
  // The reason in words: "permission denied on PATH".
  std::string words() const;
  // The error trap's number for it (see errors:: in storage/error_handler.h).
  int trapNumber() const;
};

// The reason that `errnoValue` gives, in words, naming `path` where the
// words need it. Errors the table does not hold get the C library's own
// words; a number is never shown.
std::string faultWords(int errnoValue, const std::string& path);

// The same reason in at most 16 characters, without the path, for a notice
// on row 25 that must fit beside its own text: "not writable".
std::string briefFaultWords(int errnoValue);

// What an error number of the trap says when no errno is known (a fake disk
// in a test gives only numbers): "missing".
std::string errorNumberWords(int error);

// The error trap's number for a system error: of a data file, or of a
// printer's destination (a full disk there is out of paper, so the user is
// sent to the printer's message, which lets the run be given up).
int errorNumberForErrno(int errnoValue);
int printerErrorNumberForErrno(int errnoValue);

}  // namespace mrv
