/*
 * Checks which data folder wins and where the config file is, using hand-made HomePlaces, so the
 * real environment of the machine has no effect.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(DataFolder, TheFirstPlaceThatApplies) {
  const HomePlaces plain{"/home/pat", "", ""};
  const HomePlaces xdg{"/home/pat", "/xdg/data", "/xdg/config"};
  const HomePlaces relative{"/home/pat", "data", "config"};  // not to be used
  struct Case {
    std::optional<std::string> given;
    bool currentHoldsData;
    std::optional<std::string> configured;
    HomePlaces places;
    // The first four rows take away one source at a time while the lower ones stay set, so each
    // shows its winner beating all below it.
    std::string folder;
  } cases[] = {
      {"/given", true, "/configured", xdg, "/given"},
      {std::nullopt, true, "/configured", xdg, "."},
      {std::nullopt, false, "/configured", xdg, "/configured"},
      {std::nullopt, false, std::nullopt, xdg, "/xdg/data/merivane"},
      {std::nullopt, false, std::nullopt, plain, "/home/pat/.local/share/merivane"},
      {std::nullopt, false, std::nullopt, relative, "/home/pat/.local/share/merivane"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chooseDataFolder(c.given, c.currentHoldsData, c.configured, c.places), c.folder);
  EXPECT_EQ(configFilePath(plain), "/home/pat/.config/merivane/merivane.conf");
  EXPECT_EQ(configFilePath(xdg), "/xdg/config/merivane/merivane.conf");
  // A relative "config" falls back to ~/.config, just as "data" does in the last row.
  EXPECT_EQ(configFilePath(relative), "/home/pat/.config/merivane/merivane.conf");
}

}  // namespace
}  // namespace mrv
