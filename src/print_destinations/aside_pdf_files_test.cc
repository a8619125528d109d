/*
 * Runs the clearing of aside files twice on a real temporary folder, first with one matching file
 * locked and then with that lock released.
 */
#include "print_destinations/aside_pdf_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// A file written aside is ".<name>.merivane-XXXXXX", locked by its writer.
// Those whose lock can be taken are removed, and nothing else.
TEST(AsidePdfFiles, ThoseOfAKilledRunAreRemovedAndThoseOfARunningOneKept) {
  char pattern[] = "/tmp/merivane-aside-XXXXXX";
  const std::string root = mkdtemp(pattern);
  const std::string abandoned = root + "/.Math reports.merivane-a1B2c3";
  const std::string held = root + "/.Math summary.merivane-Zz9y8X";
  // Each name misses part of the pattern: five characters at the end instead of six, no leading
  // dot, no ".merivane-", or all of these.
  const std::vector<std::string> others = {
      root + "/.Math.merivane-short", root + "/Math.merivane-a1B2c3",
      root + "/.Math reports.a1B2c3", root + "/notes.pdf"};
  for (const std::string& path : others) std::ofstream(path) << "kept";
  std::ofstream(abandoned) << "half a PDF";
  std::ofstream(held) << "being written";
  // An flock lock belongs to this one opening of the file, so the function's own open conflicts
  // with it even within the same process.
  const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  fs::create_directory(root + "/.Folder.merivane-abcdef");

  removeAbandonedPdfFiles(root);
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_TRUE(fs::exists(held));
  for (const std::string& path : others) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::exists(root + "/.Folder.merivane-abcdef"));
  // Closing the only descriptor drops the lock, so the same file now counts as abandoned.
  close(holder);
  removeAbandonedPdfFiles(root);
  EXPECT_FALSE(fs::exists(held));
  fs::remove_all(root);
}

}  // namespace
}  // namespace mrv
