#include "exchange/data_check.h"

#include "exchange/command_errors.h"
#include "exchange/data_file_check.h"
#include "storage/file_names.h"

namespace mrv {

int checkDataFiles(Disk& disk, std::ostream& out) {
  ThrowingHandler handler;
  DataFiles files(disk, handler);
  int unreadable = 0;
  for (const std::string& name : dataFileNames()) {
    if (std::optional<std::string> problem = dataFileProblem(disk, files, name)) {
      out << name << ": " << *problem << "\n";
      ++unreadable;
    }
  }
  return unreadable;
}

}  // namespace mrv
