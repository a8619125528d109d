#include "storage/fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "storage/error_handler.h"

namespace mrv {
namespace {

// One row per errno that the program words itself; each says what the user
// can act on, with the path where the words name one.
TEST(FaultWords, NameTheRealReasonWithItsPath) {
  struct Case {
    int errnoValue;
    std::string withPath;     // for the path "data/class1"
    std::string withoutPath;  // when no path is known
    int trapNumber;
  } cases[] = {
      {EROFS, "the folder is read-only", "the folder is read-only", errors::PERMISSION_DENIED},
      {EACCES, "permission denied on data/class1", "permission denied", errors::PERMISSION_DENIED},
      {EPERM, "permission denied on data/class1", "permission denied", errors::PERMISSION_DENIED},
      {ENOENT, "no such file or folder: data/class1", "no such file or folder",
       errors::FILE_NOT_FOUND},
      {ENOTDIR, "data/class1 is not a folder", "not a folder", errors::FILE_NOT_FOUND},
      {ENOSPC, "no space left on the device", "no space left on the device", errors::DISK_FULL},
      {EDQUOT, "no space left on the device", "no space left on the device", errors::DISK_FULL},
      {ELOOP, "too many links", "too many links", errors::DEVICE_IO},
      {EIO, "input/output error", "input/output error", errors::DEVICE_IO},
      // Any other: the C library's own words ("Too many open files").
      {EMFILE, strerrordesc_np(EMFILE), strerrordesc_np(EMFILE), errors::TOO_MANY_FILES},
      {EBUSY, strerrordesc_np(EBUSY), strerrordesc_np(EBUSY), errors::DISK_NOT_READY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withPath);
    const Fault fault{c.errnoValue, "data/class1"};
    EXPECT_TRUE(fault);
    EXPECT_EQ(fault.words(), c.withPath);
    EXPECT_EQ(faultWords(c.errnoValue, ""), c.withoutPath);
    EXPECT_EQ(fault.trapNumber(), c.trapNumber);
    EXPECT_LE(briefFaultWords(c.errnoValue).size(), 16u);
  }
  EXPECT_FALSE(Fault{});
}

// No reason is ever a bare number, not even for an errno no system has.
TEST(FaultWords, NeverShowANumber) {
  for (int errnoValue : {EXDEV, ENAMETOOLONG, 4095}) {
    SCOPED_TRACE(errnoValue);
    EXPECT_EQ(faultWords(errnoValue, "x").find(std::to_string(errnoValue)), std::string::npos);
  }
  for (int error : {0, 24, 99}) {
    SCOPED_TRACE(error);
    EXPECT_EQ(errorNumberWords(error).find(std::to_string(error)), std::string::npos);
  }
}

// A printer's destination has its own row-25 message: a full disk there is
// out of paper, which lets the run be given up.
TEST(FaultWords, APrinterDestinationFaultsToThePrinterGroup) {
  EXPECT_EQ(printerErrorNumberForErrno(ENOSPC), errors::OUT_OF_PAPER);
  EXPECT_EQ(printerErrorNumberForErrno(EDQUOT), errors::OUT_OF_PAPER);
  EXPECT_EQ(printerErrorNumberForErrno(ENXIO), errors::DEVICE_UNAVAILABLE);
  EXPECT_EQ(printerErrorNumberForErrno(EACCES), errors::DEVICE_FAULT);
}

}  // namespace
}  // namespace mrv
