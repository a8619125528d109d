#include "app/config_file_writing.h"

#include <filesystem>

#include "app/config_file_edit.h"
#include "exchange/command_errors.h"
#include "storage/disk.h"
#include "storage/fault.h"

namespace mrv {

std::string keepSettings(const std::string& path, const std::vector<Setting>& settings) {
  const std::filesystem::path file(path);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    return "the config file's folder cannot be made: " +
           faultWords(error.value(), file.parent_path().string());
  DirectoryDisk disk(file.parent_path().string());
  const std::string name = file.filename().string();
  std::string text;
  // Read the way data files are: never blocking on a FIFO, never unbounded.
  if (int fault = disk.read(name, &text); fault != 0 && fault != errors::FILE_NOT_FOUND)
    return path + " cannot be read: " + faultText(fault, disk.lastFault());
  std::string changed = text;
  for (const auto& [key, value] : settings) changed = withSetting(changed, key, value);
  if (changed == text && (disk.exists(name) || changed.empty())) return "";
  if (int fault = disk.replace(name, changed); fault != 0)
    return path + " cannot be written: " + faultText(fault, disk.lastFault());
  return "";
}

}  // namespace mrv
