// The data files on an in-memory disk and the records read from them and
// written to them, for the model's tests: no console and no screens.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "records/records.h"
#include "storage/data_files.h"
#include "testing/memory_disk.h"

namespace mrv {

// The in-memory disk never fails unless told to.
struct NoDiskFaults : ErrorHandler {
  void handle(int error) override { throw std::logic_error("disk fault " + std::to_string(error)); }
};

// The bytes of a data file holding these records.
std::string fileOf(const std::vector<std::string>& lines);

struct RecordsRig {
  // With `installed`, the disk starts as a new installation (--init).
  explicit RecordsRig(bool installed = true);

  std::string file(const std::string& name) const { return disk.contents(name); }

  MemoryDisk disk;
  NoDiskFaults noFaults;
  DataFiles files{disk, noFaults};
  OpenRecords records;
};

}  // namespace mrv
