/*
 * Puts failures into words: NOT_A_DATA_FILE has its own, otherwise the disk's account goes before
 * the error number's; damage with item 0 names no item.
 */
#include "exchange/command_errors.h"

#include "storage/disk.h"

namespace mrv {

std::string faultText(int error, const Fault& fault) {
  if (error == NOT_A_DATA_FILE) return "not a plain file";
  return fault ? fault.words() : errorNumberWords(error);
}

std::string damageText(const DamagedFile& damage) {
  if (damage.item == 0) return damage.reason.empty() ? "damaged" : damage.reason;
  return "item " + std::to_string(damage.item) + ": " + damage.reason;
}

}  // namespace mrv
