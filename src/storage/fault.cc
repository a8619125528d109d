/*
 * Turns an errno into words for the user and into the numbers of the error trap. The words come
 * from one table, with the C library's description or a fixed phrase where the table has no row.
 * The numbers come from switches whose defaults catch the rest, so a failure never maps to 0,
 * which would mean success. A Fault passes its own errno and path through the same functions.
 * Nothing here changes shared state, so the calls may come in any order.
 */
#include "storage/fault.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "storage/error_handler.h"

namespace mrv {

namespace {

// One row for each errno. A row whose words hold PATH needs wordsNoPath to read well without it.
struct FaultWording {
  int errnoValue;
  std::string_view words;        // PATH stands for the path
  std::string_view wordsNoPath;  // when no path is known
  std::string_view brief;        // for a notice on row 25, which has little room
};

// The reasons a user can act on, in the program's words.
constexpr FaultWording FAULT_WORDS[] = {
    {EROFS, "the folder is read-only", "the folder is read-only", "read-only folder"},
    {EACCES, "permission denied on PATH", "permission denied", "not writable"},
    {EPERM, "permission denied on PATH", "permission denied", "not writable"},
    {ENOENT, "no such file or folder: PATH", "no such file or folder", "no such folder"},
    {ENOTDIR, "PATH is not a folder", "not a folder", "not a folder"},
    {ENOSPC, "no space left on the device", "no space left on the device", "disk full"},
    {EDQUOT, "no space left on the device", "no space left on the device", "disk full"},
    {ELOOP, "too many links", "too many links", "too many links"},
    {EIO, "input/output error", "input/output error", "disk i/o error"},
};

constexpr std::string_view PATH_MARK = "PATH";

// The C library's own words, untranslated; an errno it does not know gets
// words too rather than its number.
std::string systemWords(int errnoValue) {
  const char* words = strerrordesc_np(errnoValue);
  return words != nullptr ? words : "an unknown fault of the system";
}

// Null means the table has no row; each caller then chooses its own fallback.
const FaultWording* wordingOf(int errnoValue) {
  for (const FaultWording& wording : FAULT_WORDS)
    if (wording.errnoValue == errnoValue) return &wording;
  return nullptr;
}

}  // namespace

// EACCES with "data/class1" gives "permission denied on data/class1", and with an empty path
// "permission denied". Rows without PATH, such as EROFS, and the system's own words leave the path
// out.
std::string faultWords(int errnoValue, const std::string& path) {
  const FaultWording* wording = wordingOf(errnoValue);
  if (wording == nullptr) return systemWords(errnoValue);
  if (path.empty()) return std::string(wording->wordsNoPath);
  std::string words(wording->words);
  // The mark is sought before the path goes in, so a path that itself contains "PATH" is left
  // intact.
  const std::size_t at = words.find(PATH_MARK);
  return at == std::string::npos ? words : words.replace(at, PATH_MARK.size(), path);
}

// The system's own words could be too long for the row, so an errno without a row gets a short
// fixed phrase.
std::string briefFaultWords(int errnoValue) {
  const FaultWording* wording = wordingOf(errnoValue);
  return wording == nullptr ? "disk failure" : std::string(wording->brief);
}

int errorNumberForErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT: case ENOTDIR: return errors::FILE_NOT_FOUND;
    // EFBIG, a write beyond the file size limit, counts as a full disk too.
    case ENOSPC: case EDQUOT: case EFBIG: return errors::DISK_FULL;
    case EMFILE: case ENFILE: return errors::TOO_MANY_FILES;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: return errors::PERMISSION_DENIED;
    case ENXIO: case ENODEV: case EBUSY: case ENOMEDIUM: case EAGAIN: return errors::DISK_NOT_READY;
    default: return errors::DEVICE_IO;
  }
}

// A printer's errno needs its own table: ENOSPC is 27 here but 61 for a disk, and EIO is 25
// instead of 57.
int printerErrorNumberForErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOSPC: case EDQUOT: return errors::OUT_OF_PAPER;
    case ENXIO: case ENODEV: return errors::DEVICE_UNAVAILABLE;
    default: return errors::DEVICE_FAULT;
  }
}

// Works from a trap number alone, for when no errno is at hand. Numbers without a case,
// NOT_A_DATA_FILE among them, get the general phrase.
std::string errorNumberWords(int error) {
  switch (error) {
    case errors::FILE_NOT_FOUND: return "missing";
    case errors::DISK_FULL: return "the disk is full";
    case errors::TOO_MANY_FILES: return "too many files are open";
    case errors::PERMISSION_DENIED: return "permission denied";
    case errors::DISK_NOT_READY: return "the disk is not ready";
    case errors::DISK_MEDIA: return "a disk media error";
    case errors::DEVICE_IO: return "an input/output error";
    default: return "a fault of the disk";
  }
}

std::string Fault::words() const { return faultWords(errnoValue, path); }

// Uses the disk's table, not the printer's. ENOENT gives FILE_NOT_FOUND here, a number that
// Disk::failedToChange is declared never to return.
int Fault::trapNumber() const { return errorNumberForErrno(errnoValue); }

}  // namespace mrv
