#include "print_destinations/print_module_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// The module is found from the program's own folder alone: beside it in a
// build folder, else where the installation keeps it; a folder of that name
// beside the program is no module, and the current folder never counts.
TEST(PrintModulePath, BesideTheProgramElseInTheInstalledLibraryFolder) {
  char pattern[] = "/tmp/merivane-module-path-XXXXXX";
  const fs::path root = mkdtemp(pattern);
  const fs::path build = root / "build";
  const fs::path installed = root / "prefix/bin";
  const fs::path withFolder = root / "odd";
  const fs::path elsewhere = root / "elsewhere";
  for (const fs::path& folder : {build, installed, withFolder / "printing.so", elsewhere})
    fs::create_directories(folder);
  std::ofstream(build / "printing.so") << "module";
  std::ofstream(elsewhere / "printing.so") << "a stranger's file in the current folder";
  const fs::path before = fs::current_path();
  fs::current_path(elsewhere);

  const std::string libraryFolder = "../lib/x86_64-linux-gnu/merivane";
  EXPECT_EQ(printModulePath((build / "merivane").string(), libraryFolder),
            (build / "printing.so").string());
  EXPECT_EQ(printModulePath((installed / "merivane").string(), libraryFolder),
            (installed / libraryFolder / "printing.so").string());
  EXPECT_EQ(printModulePath((withFolder / "merivane").string(), libraryFolder),
            (withFolder / libraryFolder / "printing.so").string());

  fs::current_path(before);
  fs::remove_all(root);
}

}  // namespace
}  // namespace mrv
