#include "app/config_file_writing.h"

#include <filesystem>

#include "app/config_file_edit.h"
#include "exchange/command_errors.h"
#include "storage/disk.h"
#include "storage/fault.h"
#include "storage/small_file.h"

namespace mrv {

namespace {

// The file's text, or why it cannot be read (`fault`); a file not there yet
// is empty. Read as at the start, so that nothing in its place can hang.
std::string textOf(const std::string& path, std::string& fault) {
  const SmallFile file = readSmallFile(path, 64 * 1024);
  switch (file.kind) {
    case SmallFile::Kind::Read: return file.text;
    case SmallFile::Kind::Missing: return "";
    case SmallFile::Kind::TooLarge: fault = "the file is too large"; break;
    case SmallFile::Kind::Failed: fault = faultWords(file.error, path); break;
    default: fault = "not a plain file"; break;
  }
  return "";
}

}  // namespace

std::string keepSettings(const std::string& path, const std::vector<Setting>& settings) {
  const std::filesystem::path file(path);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    return "the config file's folder cannot be made: " +
           faultWords(error.value(), file.parent_path().string());
  DirectoryDisk disk(file.parent_path().string());
  const std::string name = file.filename().string();
  std::string fault;
  const std::string text = textOf(path, fault);
  if (!fault.empty()) return path + " cannot be read: " + fault;
  std::string changed = text;
  for (const auto& [key, value] : settings) changed = withSetting(changed, key, value);
  if (changed == text && (disk.exists(name) || changed.empty())) return "";
  if (int error = disk.replace(name, changed); error != 0)
    return path + " cannot be written: " + faultText(error, disk.lastFault());
  return "";
}

}  // namespace mrv
