// How the command-line commands fail: with a message on standard error and
// status 1, never by waiting for a key as the screens do.
#pragma once

#include <stdexcept>
#include <string>

#include "storage/data_files.h"
#include "storage/disk.h"
#include "storage/error_handler.h"

namespace mrv {

// A data error: the message goes to standard error and the status is 1.
struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A failed file operation, in place of the screens' retry after a key: the
// error trap's number, and the system's errno and path where the disk gave
// them.
struct DiskFault {
  int error;
  Fault fault;
};

// Throws DiskFault. Given the disk that the data files are on, the fault
// keeps the disk's account of it, so that its words name the real reason.
class ThrowingHandler : public ErrorHandler {
 public:
  explicit ThrowingHandler(const Disk* disk = nullptr) : disk_(disk) {}
  void handle(int error) override {
    throw DiskFault{error, disk_ != nullptr ? disk_->lastFault() : Fault{}};
  }

 private:
  const Disk* disk_;
};

// The reason in words: the system's own when it is known ("permission
// denied on PATH"), else what the error number tells ("missing").
std::string faultText(int error, const Fault& fault = {});
inline std::string faultText(const DiskFault& fault) { return faultText(fault.error, fault.fault); }
// "item 9: not a number".
std::string damageText(const DamagedFile& damage);

}  // namespace mrv
