#include "exchange/data_file_check.h"

#include "exchange/command_errors.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "records/settings_file.h"
#include "storage/file_names.h"

namespace mrv {

// The names are "mrv3.dat", "class" and the class digit, and that followed
// by ".R" and the report digit.
void readDataFile(DataFiles& files, const std::string& name) {
  if (name == SETTINGS_FILE) {
    SettingsRecord settings;
    loadSettings(files, settings);
    return;
  }
  const ClassSlot classSlot = ClassSlot::of(name[5] - '0');
  if (name.size() == classFileName(1).size()) {
    ClassRecord record;
    loadClassFile(files, classSlot, record);
    return;
  }
  const SetSlot setSlot = SetSlot::of(name.back() - '0');
  if (reportSlotState(probeReportSlot(files, classSlot, setSlot)) == ReportSlotState::Unassigned)
    return;
  OpenRecords state;
  loadReportSet(files, classSlot, setSlot, state);
}

std::optional<std::string> dataFileProblem(Disk& disk, DataFiles& files, const std::string& name) {
  if (!disk.exists(name)) {
    // A link that leads nowhere stands in the file's place: it is damaged,
    // not missing.
    std::string bytes;
    return disk.read(name, &bytes) == NOT_A_DATA_FILE ? "not a plain file" : "missing";
  }
  // A pipe or a device could block or never end, so it is not opened.
  if (!disk.isPlainFile(name)) return "not a plain file";
  try {
    readDataFile(files, name);
  } catch (const DamagedFile& damage) {
    return damageText(damage);
  } catch (const DiskFault& fault) {
    return faultText(fault);
  }
  return std::nullopt;
}

}  // namespace mrv
