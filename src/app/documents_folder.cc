#include "app/documents_folder.h"

#include <sstream>

#include "storage/small_file.h"
#include "storage/trimmed.h"

namespace mrv {

namespace {

// The value of a shell assignment as the desktop writes it: in double
// quotes, with $HOME at its start or an absolute path.
std::string valueOf(const std::string& quoted, const std::string& home) {
  std::string value = trimmed(quoted);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (value.starts_with("$HOME")) return home + value.substr(5);
  return value;
}

}  // namespace

std::string documentsFolder(const std::string& userDirs, const std::string& home) {
  const std::string fallback = home + "/Documents";
  std::istringstream lines(userDirs);
  std::string found;
  for (std::string line; std::getline(lines, line);) {
    line = trimmed(line);
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.starts_with(key)) found = valueOf(line.substr(key.size()), home);
  }
  while (found.size() > 1 && found.back() == '/') found.pop_back();
  if (found.empty() || found[0] != '/' || found == home) return fallback;
  return found;
}

std::string defaultPdfFolder(const std::string& home, const std::string& configHome) {
  const std::string folder = configHome.empty() ? home + "/.config" : configHome;
  // A few lines; anything else in its place (a FIFO, a folder) names none.
  const SmallFile file = readSmallFile(folder + "/user-dirs.dirs", 64 * 1024);
  return documentsFolder(file.text, home) + "/Merivane";
}

}  // namespace mrv
