#include "storage/data_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "storage/file_names.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;

// 2026-03-01 14:05:09 local time.
std::time_t sometime() {
  std::tm when{};
  when.tm_year = 126, when.tm_mon = 2, when.tm_mday = 1;
  when.tm_hour = 14, when.tm_min = 5, when.tm_sec = 9;
  when.tm_isdst = -1;
  return std::mktime(&when);
}

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-archive-XXXXXX";
    directory_ = mkdtemp(pattern);
    for (const std::string& name : dataFileNames()) make(name, "bytes of " + name);
  }
  void TearDown() override { fs::remove_all(directory_); }
  void make(const std::string& name, const std::string& bytes) {
    std::ofstream(directory_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string contents(const std::string& name) {
    std::ifstream in(directory_ + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_ + "/" + folder))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string directory_;
};

TEST(ArchiveStamp, IsTheLocalDateAndTimeInAnOrderThatSorts) {
  EXPECT_EQ(archiveStamp(sometime()), "2026-03-01_14.05.09");
}

TEST_F(ArchiveTest, CopiesEveryDataFileAndNothingElse) {
  make("printout.txt", "not a data file");
  DirectoryDisk disk(directory_);
  std::string made;
  ASSERT_EQ(makeArchive(disk, sometime(), &made), 0);
  EXPECT_EQ(made, "2026-03-01_14.05.09");
  EXPECT_EQ(entries("archive"), std::vector<std::string>{made});
  std::vector<std::string> names = dataFileNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(entries("archive/" + made), names);
  for (const std::string& name : names)
    EXPECT_EQ(contents("archive/" + made + "/" + name), "bytes of " + name);
}

// A pipe would block the copy, a device could never end; both are left out
// without being opened, as is a missing file.
TEST_F(ArchiveTest, LeavesOutWhatIsNoPlainFileWithoutOpeningIt) {
  fs::remove(directory_ + "/class2.R1");
  fs::remove(directory_ + "/class2.R2");
  fs::remove(directory_ + "/class2.R3");
  ASSERT_EQ(mkfifo((directory_ + "/class2.R1").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", directory_ + "/class2.R2");
  // A link to a plain file is copied as the file.
  fs::remove(directory_ + "/class1.R8");
  fs::create_symlink(directory_ + "/class1", directory_ + "/class1.R8");
  DirectoryDisk disk(directory_);
  std::string made;
  auto copy = std::async(std::launch::async, [&] { return makeArchive(disk, sometime(), &made); });
  if (copy.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the blocked open go, so that the test can end.
    std::ofstream(directory_ + "/class2.R1") << "";
    FAIL() << "the copy opened the pipe";
  }
  ASSERT_EQ(copy.get(), 0);
  const std::string archive = "archive/" + made + "/";
  EXPECT_FALSE(fs::exists(directory_ + "/" + archive + "class2.R1"));
  EXPECT_FALSE(fs::exists(directory_ + "/" + archive + "class2.R2"));
  EXPECT_FALSE(fs::exists(directory_ + "/" + archive + "class2.R3"));
  EXPECT_EQ(contents(archive + "class1.R8"), "bytes of class1");
  EXPECT_EQ(entries("archive/" + made).size(), 44u);
  EXPECT_EQ(contents(archive + LEFT_OUT_LIST), "class2.R1\nclass2.R2\nclass2.R3\n");
}

TEST_F(ArchiveTest, AFailedCopyLeavesNoArchive) {
  // A folder where a copy must go makes that copy fail, even for root.
  const std::string unfinished = directory_ + "/archive/.2026-03-01_14.05.09.part";
  fs::create_directories(unfinished + "/mrv3.dat");
  DirectoryDisk disk(directory_);
  std::string made = "none";
  EXPECT_NE(makeArchive(disk, sometime(), &made), 0);
  EXPECT_EQ(made, "none");
  EXPECT_TRUE(archiveNames(disk).empty());
  EXPECT_FALSE(fs::exists(directory_ + "/archive/2026-03-01_14.05.09"));
  // The copies made before the fault are gone; only the planted folder,
  // which is not the program's to remove, is left.
  EXPECT_EQ(entries("archive/.2026-03-01_14.05.09.part"), std::vector<std::string>{"mrv3.dat"});
}

TEST_F(ArchiveTest, ArchivesOfOneSecondGetNumbersAndAreListedNewestFirst) {
  DirectoryDisk disk(directory_);
  // What a crash during a copy leaves behind goes with the next copy.
  fs::create_directories(directory_ + "/archive/.2020-01-01 00.00.00.part");
  make("archive/.2020-01-01 00.00.00.part/class1", "half a copy");
  std::string first, second, third;
  ASSERT_EQ(makeArchive(disk, sometime() - 60, &first), 0);
  ASSERT_EQ(makeArchive(disk, sometime(), &second), 0);
  make("class1", "changed");
  ASSERT_EQ(makeArchive(disk, sometime(), &third), 0);
  EXPECT_EQ(second, "2026-03-01_14.05.09");
  EXPECT_EQ(third, "2026-03-01_14.05.09-2");
  EXPECT_EQ(archiveNames(disk), (std::vector<std::string>{third, second, first}));
  EXPECT_EQ(contents("archive/" + third + "/class1"), "changed");
  EXPECT_EQ(contents("archive/" + second + "/class1"), "bytes of class1");
  EXPECT_EQ(entries("archive"), (std::vector<std::string>{first, second, third}));
}

}  // namespace
}  // namespace mrv
