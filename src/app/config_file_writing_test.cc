#include "app/config_file_writing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

struct ConfigFolder : testing::Test {
  void SetUp() override {
    char pattern[] = "/tmp/merivane-config-XXXXXX";
    root = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(root); }

  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Whatever is in the folder besides the files a test put there: an aside
  // file left over would show here.
  std::vector<std::string> entries(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string root;
};

const std::string USERS_FILE =
    "# Printing, chosen once\r\n"
    "paper = letter\r\n"
    "Printer = lp:Office\r\n"
    "data = ~/school   \r\n"
    "printer=pdf:/old\r\n"
    "# the end, with no line end";

TEST_F(ConfigFolder, SetsThePrinterKeepingEveryOtherByteAndTheFilesMode) {
  const std::string path = root + "/merivane.conf";
  put(path, USERS_FILE);
  chmod(path.c_str(), 0640);
  EXPECT_EQ(keepSettings(path, {{"printer", "pdf:/home/pat/Documents/Merivane"}}), "");
  EXPECT_EQ(contents(path),
            "# Printing, chosen once\r\n"
            "paper = letter\r\n"
            "printer = pdf:/home/pat/Documents/Merivane\r\n"
            "data = ~/school   \r\n"
            "# the end, with no line end");
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(entries(root), std::vector<std::string>{"merivane.conf"});

  // The text file is where pages go when nothing is set: no line at all.
  EXPECT_EQ(keepSettings(path, {{"printer", std::nullopt}, {"pdf-per-student", std::nullopt}}),
            "");
  EXPECT_EQ(contents(path),
            "# Printing, chosen once\r\n"
            "paper = letter\r\n"
            "data = ~/school   \r\n"
            "# the end, with no line end");
}

TEST_F(ConfigFolder, ALinkStaysALinkAndItsTargetIsReplaced) {
  fs::create_directories(root + "/dotfiles");
  fs::create_directories(root + "/config/merivane");
  const std::string target = root + "/dotfiles/merivane.conf";
  const std::string link = root + "/config/merivane/merivane.conf";
  put(target, "paper = a4\n");
  fs::create_symlink("../../dotfiles/merivane.conf", link);
  struct stat status;
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  const ino_t oldInode = status.st_ino;

  EXPECT_EQ(keepSettings(link, {{"printer", "lp:Lab"}}), "");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../../dotfiles/merivane.conf");
  EXPECT_EQ(contents(target), "paper = a4\nprinter = lp:Lab\n");
  // Replaced whole by a rename, not written over in place.
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  EXPECT_NE(status.st_ino, oldInode);
  EXPECT_EQ(entries(root + "/dotfiles"), std::vector<std::string>{"merivane.conf"});
  EXPECT_EQ(entries(root + "/config/merivane"), std::vector<std::string>{"merivane.conf"});
}

TEST_F(ConfigFolder, NoFileYetAndFilesThatCannotBeChanged) {
  // No folder and no file: both are made, with the one line.
  const std::string fresh = root + "/new/merivane/merivane.conf";
  EXPECT_EQ(keepSettings(fresh, {{"printer", "lp:Lab"}}), "");
  EXPECT_EQ(contents(fresh), "printer = lp:Lab\n");
  // Removing from a file that is not there makes none.
  const std::string none = root + "/none/merivane.conf";
  EXPECT_EQ(keepSettings(none, {{"printer", std::nullopt}}), "");
  EXPECT_FALSE(fs::exists(none));

  // A FIFO in the file's place is not waited on; the reason is given.
  const std::string fifo = root + "/fifo.conf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(keepSettings(fifo, {{"printer", "lp:Lab"}}),
            fifo + " cannot be read: not a plain file");

  // A folder in the way of the file, and a file in the way of its folder.
  fs::create_directories(root + "/folder.conf");
  EXPECT_EQ(keepSettings(root + "/folder.conf", {{"printer", "lp:Lab"}}),
            root + "/folder.conf cannot be read: not a plain file");
  put(root + "/plain", "");
  EXPECT_TRUE(keepSettings(root + "/plain/merivane.conf", {{"printer", "lp:Lab"}})
                  .starts_with("the config file's folder cannot be made: "));

  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  const std::string locked = root + "/locked";
  fs::create_directories(locked);
  put(locked + "/merivane.conf", "paper = a4\n");
  chmod(locked.c_str(), 0500);
  EXPECT_TRUE(keepSettings(locked + "/merivane.conf", {{"printer", "lp:Lab"}})
                  .starts_with(locked + "/merivane.conf cannot be written: permission denied"));
  EXPECT_EQ(contents(locked + "/merivane.conf"), "paper = a4\n");
  chmod(locked.c_str(), 0700);
}

}  // namespace
}  // namespace mrv
