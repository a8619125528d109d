#include "storage/disk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "storage/error_handler.h"

namespace mrv {
namespace {

class DirectoryDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-disk-XXXXXX";
    directory_ = mkdtemp(pattern);
  }
  void TearDown() override {
    std::filesystem::remove_all(directory_);
  }
  void make(const std::string& name, const std::string& bytes) {
    std::ofstream(directory_ + "/" + name, std::ios::binary) << bytes;
  }
  std::vector<std::string> names() {
    std::vector<std::string> list;
    for (const auto& entry : std::filesystem::directory_iterator(directory_))
      list.push_back(entry.path().filename());
    std::sort(list.begin(), list.end());
    return list;
  }
  std::string directory_;
};

TEST_F(DirectoryDiskTest, AFileOfAnotherSpellingIsReadAndReplacedUnderItsOwnName) {
  make("MRV3.DAT", "old");
  DirectoryDisk disk(directory_);
  std::string bytes;
  ASSERT_EQ(disk.read("mrv3.dat", &bytes), 0);
  EXPECT_EQ(bytes, "old");
  ASSERT_EQ(disk.replace("mrv3.dat", "new"), 0);
  EXPECT_EQ(names(), std::vector<std::string>{"MRV3.DAT"});
  ASSERT_EQ(disk.read("class1.R2", &bytes), errors::FILE_NOT_FOUND);
  ASSERT_EQ(disk.replace("class1.R2", "x"), 0);
  ASSERT_EQ(disk.replace("CLASS1.R2", "y"), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"MRV3.DAT", "class1.R2"}));
  EXPECT_TRUE(disk.exists("Class1.r2"));
}

TEST_F(DirectoryDiskTest, AFailedReplaceLeavesTheOldContentWhole) {
  make("class1", "old");
  // A directory where the new content would be written aside makes the
  // write fail, even for root.
  std::filesystem::create_directory(directory_ + "/.class1.new");
  DirectoryDisk disk(directory_);
  EXPECT_NE(disk.replace("class1", "new"), 0);
  std::string bytes;
  ASSERT_EQ(disk.read("class1", &bytes), 0);
  EXPECT_EQ(bytes, "old");
  std::filesystem::remove(directory_ + "/.class1.new");
  ASSERT_EQ(disk.replace("class1", "new"), 0);
  ASSERT_EQ(disk.read("class1", &bytes), 0);
  EXPECT_EQ(bytes, "new");
  EXPECT_EQ(names(), std::vector<std::string>{"class1"});
}

TEST_F(DirectoryDiskTest, AMissingDirectoryIsAFaultNotAMissingFile) {
  DirectoryDisk disk(directory_ + "/gone");
  EXPECT_EQ(disk.replace("class1", "new"), errors::PERMISSION_DENIED);
}

TEST(ErrnoMapping, SystemFailuresBecomeTrapNumbers) {
  EXPECT_EQ(errorNumberForErrno(ENOENT), errors::FILE_NOT_FOUND);
  EXPECT_EQ(errorNumberForErrno(ENOSPC), errors::DISK_FULL);
  EXPECT_EQ(errorNumberForErrno(EMFILE), errors::TOO_MANY_FILES);
  EXPECT_EQ(errorNumberForErrno(EACCES), errors::PERMISSION_DENIED);
  EXPECT_EQ(errorNumberForErrno(EROFS), errors::PERMISSION_DENIED);
  EXPECT_EQ(errorNumberForErrno(EIO), errors::DEVICE_IO);
}

}  // namespace
}  // namespace mrv
