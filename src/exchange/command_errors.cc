/*
 * Turns error codes and damage records into the short phrases that command messages end with.
 */
#include "exchange/command_errors.h"

#include "storage/disk.h"

namespace mrv {

// The phrases carry no file name and no full stop, since callers put them after a colon. A code
// not listed is shown by its number.
std::string faultText(int error) {
  switch (error) {
    case errors::FILE_NOT_FOUND: return "missing";
    case errors::DISK_FULL: return "the disk is full";
    case errors::TOO_MANY_FILES: return "too many files are open";
    case errors::PERMISSION_DENIED: return "permission denied";
    case errors::DISK_NOT_READY: return "the disk is not ready";
    case errors::DISK_MEDIA: return "a disk media error";
    case errors::DEVICE_IO: return "an input/output error";
    case NOT_A_DATA_FILE: return "not a plain file";
    default: return "error " + std::to_string(error);
  }
}

// Item 0 means the fault belongs to no single item, so the reason stands alone, or the word
// "damaged" when there is none.
std::string damageText(const DamagedFile& damage) {
  if (damage.item == 0) return damage.reason.empty() ? "damaged" : damage.reason;
  return "item " + std::to_string(damage.item) + ": " + damage.reason;
}

}  // namespace mrv
