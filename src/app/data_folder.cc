/*
 * Works out the start-up paths from the environment and the user's account. The home and XDG
 * folders are read once into a HomePlaces, and the path functions then work from that value alone,
 * without asking the environment or the disk.
 */
#include "app/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "storage/file_names.h"

namespace mrv {

namespace {

std::string environment(const char* name) {
  // getenv gives null for an unset name, which a std::string must not be built from.
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A relative XDG folder is not to be used, as if it were not set.
std::string xdgFolder(const std::string& value, const std::string& home,
                      const std::string& fallback) {
  // An empty value fails this test too: "" with home "/home/t" and "/.config" gives
  // "/home/t/.config".
  return value.starts_with("/") ? value : home + fallback;
}

}  // namespace

HomePlaces homePlacesFromEnvironment() {
  HomePlaces places{environment("HOME"), environment("XDG_DATA_HOME"),
                    environment("XDG_CONFIG_HOME")};
  // The user database is asked only when HOME is unset or empty. If that names no folder either,
  // home stays empty and the fallbacks start at the root, as "/.config".
  if (places.home.empty())
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) places.home = user->pw_dir;
  return places;
}

std::string configFilePath(const HomePlaces& places) {
  return xdgFolder(places.xdgConfigHome, places.home, "/.config") + "/merivane/merivane.conf";
}

std::string chooseDataFolder(const std::optional<std::string>& given, bool currentHoldsData,
                             const std::optional<std::string>& configured,
                             const HomePlaces& places) {
  if (given) return *given;
  if (currentHoldsData) return ".";
  if (configured) return *configured;
  return xdgFolder(places.xdgDataHome, places.home, "/.local/share") + "/merivane";
}

std::vector<std::string> missingDataFiles(Disk& disk) { return disk.missingNames(dataFileNames()); }

}  // namespace mrv
