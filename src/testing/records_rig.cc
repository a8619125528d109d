/*
 * Sets up a rig's disk and date, and joins records into file bytes: one record A becomes
 * A\r\n\x1a, no records a lone \x1a.
 */
#include "testing/records_rig.h"

#include <sstream>

#include "setup/new_installation.h"

namespace mrv {

RecordsRig::RecordsRig(bool installed) {
  if (installed) {
    std::ostringstream ignored;
    makeNewInstallation(disk, ignored);
  }
  records.todayDate = "Jan 5,1994";
}

std::string fileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes + '\x1a';
}

}  // namespace mrv
