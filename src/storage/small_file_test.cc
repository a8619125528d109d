/*
 * Sets up a plain file, a large one, a folder and a FIFO in a temporary folder, and checks the
 * kind that the reader gives for each, for a missing name and for an endless device.
 */
#include "storage/small_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

TEST(SmallFile, ReadsOnlyASmallPlainFileAndNamesAnythingElseAtOnce) {
  // The process id in the name keeps test runs at the same time out of each other's files.
  const fs::path folder = fs::temp_directory_path() / ("merivane-small-" + std::to_string(getpid()));
  fs::create_directories(folder / "a folder");
  std::ofstream(folder / "plain") << "key = value\n";
  // These 100 bytes exceed the limit of 64 used below; the 12 bytes of the plain file fit.
  std::ofstream(folder / "large") << std::string(100, 'x');
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  const struct {
    std::string path;
    SmallFile::Kind kind;
    const char* reason;
  } cases[] = {
      {(folder / "plain").string(), SmallFile::Kind::Read, "read whole"},
      {(folder / "none").string(), SmallFile::Kind::Missing, "no file is no fault"},
      {(folder / "a folder").string(), SmallFile::Kind::Folder, "a folder is named"},
      {(folder / "fifo").string(), SmallFile::Kind::Fifo, "a FIFO without a writer never waits"},
      {"/dev/zero", SmallFile::Kind::Device, "a device that never ends is not read"},
      {(folder / "large").string(), SmallFile::Kind::TooLarge, "more than the limit"},
  };
  // An open that waited for a writer would hang the test at the FIFO, not fail it.
  for (const auto& c : cases) EXPECT_EQ(readSmallFile(c.path, 64).kind, c.kind) << c.reason;
  EXPECT_EQ(readSmallFile((folder / "plain").string(), 64).text, "key = value\n");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace mrv
