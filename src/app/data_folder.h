// Where the data files live, and where the config file is: the places of
// the start-up, worked out before anything is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/disk.h"

namespace mrv {

// The environment's say in it; each is empty when not set.
struct HomePlaces {
  std::string home;
  std::string xdgDataHome;
  std::string xdgConfigHome;
};

HomePlaces homePlacesFromEnvironment();

// $XDG_CONFIG_HOME/merivane/merivane.conf, by default under ~/.config.
std::string configFilePath(const HomePlaces& places);

// The first that applies: the folder given (--data); the current folder
// when it holds any data file; the folder of the config file's "data =";
// $XDG_DATA_HOME/merivane, by default ~/.local/share/merivane.
std::string chooseDataFolder(const std::optional<std::string>& given, bool currentHoldsData,
                             const std::optional<std::string>& configured,
                             const HomePlaces& places);

// The data files of the 46 that are not in the folder of `disk`, in the
// program's order.
std::vector<std::string> missingDataFiles(Disk& disk);

}  // namespace mrv
