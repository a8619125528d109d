#include "testing/class_list_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "classes/import/class_import.h"
#include "setup/new_installation.h"
#include "testing/memory_disk.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;

// The seeds are lists as spreadsheets save them and as teachers get them
// wrong: every rule holds for each, and each is taken or refused as its name
// says.
TEST(FuzzSeeds, ClassListsImportOrAreRefusedAsTheirNamesSay) {
  const fs::path corpus = fs::path(MERIVANE_SOURCE_DIR) / "fuzz/corpus/class_list_import";
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    ++seeds;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(checkClassListImport(bytes), "") << entry.path();
    MemoryDisk disk;
    std::ostringstream ignored;
    makeNewInstallation(disk, ignored);
    disk.put("class1", "\"list\",\"GRADES\",\"\",\"\",100,0,0\r\n1\r\n\"Al\"\r\n\x1A");
    const bool refused = entry.path().filename().string().find("refused") != std::string::npos;
    try {
      importClassBytes(disk, bytes, "list.csv", {});
      EXPECT_FALSE(refused) << entry.path();
    } catch (const ImportRefused& refusal) {
      EXPECT_TRUE(refused) << entry.path() << ": " << refusal.reasons.at(0);
    }
  }
  EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace mrv
