#include "storage/disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "storage/data_files.h"
#include "storage/error_handler.h"
#include "testing/file_size_limit.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;

class DirectoryDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-disk-XXXXXX";
    directory_ = mkdtemp(pattern);
  }
  void TearDown() override {
    fs::remove_all(directory_);
  }
  std::string path(const std::string& name) const { return directory_ + "/" + name; }
  void make(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string contents(const std::string& name) {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> names(const std::string& under = "") {
    std::vector<std::string> list;
    for (const auto& entry : fs::directory_iterator(path(under)))
      list.push_back(entry.path().filename());
    std::sort(list.begin(), list.end());
    return list;
  }
  mode_t modeOf(const std::string& name) {
    struct stat status;
    stat(path(name).c_str(), &status);
    return status.st_mode & 0777;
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
  // Two spellings of one name: the program's own is the one used.
  make("CLASS2", "copied");
  make("class2", "own");
  ASSERT_EQ(disk.read("CLASS2", &bytes), 0);
  EXPECT_EQ(bytes, "own");
}

TEST_F(DirectoryDiskTest, AFailedReplaceLeavesTheOldContentWhole) {
  make("class1", "old");
  DirectoryDisk disk(directory_);
  {
    // The new content goes out in part, then the disk is full.
    FileSizeLimit limit(4);
    EXPECT_EQ(disk.replace("class1", "new content"), errors::DISK_FULL);
  }
  EXPECT_EQ(contents("class1"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"class1"});
  ASSERT_EQ(disk.replace("class1", "new content"), 0);
  EXPECT_EQ(contents("class1"), "new content");
  EXPECT_EQ(names(), std::vector<std::string>{"class1"});
}

TEST_F(DirectoryDiskTest, AMissingDirectoryIsAFaultNotAMissingFile) {
  DirectoryDisk disk(directory_ + "/gone");
  EXPECT_EQ(disk.replace("class1", "new"), errors::PERMISSION_DENIED);
}

// Where others can write to the data directory, a link planted where a save
// writes aside would let them overwrite any file of the user's.
TEST_F(DirectoryDiskTest, ALinkPlantedWhereASaveOnceWroteAsideIsNotWrittenThrough) {
  fs::create_directory(path("data"));
  make("victim", "precious");
  make("data/mrv3.dat", "old");
  fs::create_symlink("../victim", path("data/.mrv3.dat.new"));
  DirectoryDisk disk(path("data"));
  ASSERT_EQ(disk.replace("mrv3.dat", "new"), 0);
  EXPECT_EQ(contents("victim"), "precious");
  EXPECT_EQ(contents("data/mrv3.dat"), "new");
  EXPECT_FALSE(fs::is_symlink(path("data/mrv3.dat")));
}

// A file its owner made read-only is not replaced behind their back, even
// by root; a writable one keeps its permissions.
TEST_F(DirectoryDiskTest, AWriteProtectedFileIsAFaultAndAReplacedFileKeepsItsMode) {
  make("class1", "old");
  chmod(path("class1").c_str(), 0444);
  DirectoryDisk disk(directory_);
  EXPECT_EQ(disk.replace("class1", "new"), errors::PERMISSION_DENIED);
  EXPECT_EQ(contents("class1"), "old");
  EXPECT_EQ(modeOf("class1"), 0444u);
  EXPECT_EQ(names(), std::vector<std::string>{"class1"});

  chmod(path("class1").c_str(), 0640);
  ASSERT_EQ(disk.replace("class1", "new"), 0);
  EXPECT_EQ(contents("class1"), "new");
  EXPECT_EQ(modeOf("class1"), 0640u);
}

// Some keep their data in a synced folder through links: the link stays and
// the file it leads to gets the new content, written aside in its own
// directory. A link that leads nowhere is no data file: trying again for
// ever could not help.
TEST_F(DirectoryDiskTest, ALinkedDataFileStaysALinkAndItsTargetIsReplaced) {
  fs::create_directory(path("data"));
  fs::create_directory(path("synced"));
  make("synced/term1", "old");
  fs::create_symlink("../synced/term1", path("data/class1"));
  DirectoryDisk disk(path("data"));
  ASSERT_EQ(disk.replace("class1", "new"), 0);
  EXPECT_TRUE(fs::is_symlink(path("data/class1")));
  EXPECT_EQ(fs::read_symlink(path("data/class1")), "../synced/term1");
  EXPECT_EQ(contents("synced/term1"), "new");
  EXPECT_EQ(names("data"), std::vector<std::string>{"class1"});
  EXPECT_EQ(names("synced"), std::vector<std::string>{"term1"});

  fs::remove(path("synced/term1"));
  EXPECT_EQ(disk.replace("class1", "newer"), NOT_A_DATA_FILE);
  std::string bytes;
  EXPECT_EQ(disk.read("class1", &bytes), NOT_A_DATA_FILE);
  EXPECT_TRUE(fs::is_symlink(path("data/class1")));
  EXPECT_EQ(names("synced"), std::vector<std::string>{});
}

// Asking the user to try again could not help with any of these.
TEST_F(DirectoryDiskTest, WhatCannotBeADataFileIsNeitherReadNorReplaced) {
  fs::create_directory(path("directory"));
  mkfifo(path("fifo").c_str(), 0644);  // read with blocking, it would hang
  fs::create_symlink("/dev/zero", path("device"));  // it would never end
  make("huge", "");
  fs::resize_file(path("huge"), 100 * 1024 * 1024);  // sparse: made at once
  make("just-too-large", std::string(MAX_DATA_FILE_BYTES + 1, 'x'));
  DirectoryDisk disk(directory_);
  for (const char* name : {"directory", "fifo", "device", "huge", "just-too-large"}) {
    std::string bytes;
    EXPECT_EQ(disk.read(name, &bytes), NOT_A_DATA_FILE) << name;
  }
  for (const char* name : {"directory", "fifo", "device"})
    EXPECT_EQ(disk.replace(name, "new"), NOT_A_DATA_FILE) << name;
  EXPECT_TRUE(fs::is_directory(path("directory")));
  EXPECT_TRUE(fs::is_fifo(path("fifo")));

  make("largest", std::string(MAX_DATA_FILE_BYTES, 'x'));
  std::string bytes;
  ASSERT_EQ(disk.read("largest", &bytes), 0);
  EXPECT_EQ(bytes.size(), MAX_DATA_FILE_BYTES);
}

TEST_F(DirectoryDiskTest, StaleAsideFilesOfTheProgramAloneAreRemoved) {
  fs::create_directory(path("data"));
  fs::create_directory(path("synced"));
  make("synced/term1", "class");
  fs::create_symlink("../synced/term1", path("data/class1"));
  const std::vector<std::string> stale{".class1.new", ".MRV3.DAT.new", ".class2.R3.merivane-a1B2c3",
                                       ".archive.merivane-ZZZZZZ"};
  const std::vector<std::string> kept{".notes.new", ".class1.merivane-abc",
                                      "class1.merivane-abcdef", ".class1.merivane-abcdef.txt",
                                      "mrv3.dat"};
  for (const std::string& name : stale) make("data/" + name, "");
  for (const std::string& name : kept) make("data/" + name, "");
  fs::create_symlink("/nowhere", path("data/.class3.new"));  // a planted link goes, not its target
  fs::create_directory(path("data/.class4.merivane-zzzzzz"));  // a directory is never removed
  make("synced/.term1.merivane-Q1w2E3", "");
  make("synced/.other.merivane-Q1w2E3", "");  // not beside a data file's target

  DirectoryDisk(path("data")).removeStaleAsideFiles({"mrv3.dat", "class1", "class3"});
  std::vector<std::string> left = kept;
  left.push_back(".class4.merivane-zzzzzz");
  left.push_back("class1");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(names("data"), left);
  EXPECT_EQ(names("synced"), (std::vector<std::string>{".other.merivane-Q1w2E3", "term1"}));
}

// An export writing beside the data files holds its aside file until it
// has its name; another writer's start-up clean-up passes it by.
TEST_F(DirectoryDiskTest, AnAsideFileStillHeldByItsWriterIsNotTaken) {
  make(".grades.csv.merivane-a1B2c3", "half an export");
  const int held = open(path(".grades.csv.merivane-a1B2c3").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  DirectoryDisk disk(directory_);
  disk.removeStaleAsideFiles({"class1"});
  EXPECT_EQ(names(""), std::vector<std::string>{".grades.csv.merivane-a1B2c3"});
  close(held);  // the writer was killed
  disk.removeStaleAsideFiles({"class1"});
  EXPECT_EQ(names(""), std::vector<std::string>{});
}

// The start-up's one reading of the folder says of each name what exists()
// says, spellings, links and odd files included.
TEST_F(DirectoryDiskTest, MissingNamesAgreeWithExists) {
  make("plain", "x");
  make("CLASS2", "x");        // another spelling
  make("class3.R1", "x");     // the program's spelling of a report file
  make("away", "x");
  fs::create_symlink("away", path("linked"));
  fs::create_symlink("/nowhere/x", path("dangling"));
  fs::create_directory(path("folder"));
  mkfifo(path("fifo").c_str(), 0644);
  fs::create_directory(path("sub"));
  make("sub/inner", "x");
  const std::vector<std::string> names{"plain",  "class2", "class3.R1", "linked",    "dangling",
                                       "folder", "fifo",   "absent",    "sub/inner", "sub/none"};
  DirectoryDisk disk(directory_);
  std::vector<std::string> expected;
  for (const std::string& name : names)
    if (!disk.exists(name)) expected.push_back(name);
  EXPECT_EQ(expected, (std::vector<std::string>{"dangling", "absent", "sub/none"}));
  EXPECT_EQ(disk.missingNames(names), expected);

  // A folder that cannot be listed is looked at name by name.
  DirectoryDisk gone(path("no such folder"));
  EXPECT_EQ(gone.missingNames({"plain"}), std::vector<std::string>{"plain"});

  // Any entry of the name is there for holdsAny, a dangling link included.
  EXPECT_TRUE(disk.holdsAny({"absent", "DANGLING"}));
  EXPECT_TRUE(disk.holdsAny({"absent", "sub/inner"}));
  EXPECT_FALSE(disk.holdsAny({"absent", "sub/none", "away2"}));
  EXPECT_FALSE(gone.holdsAny({"plain"}));
}

struct CountingHandler : ErrorHandler {
  void handle(int) override { ++calls; }
  int calls = 0;
};

TEST_F(DirectoryDiskTest, ADirectoryInAFilesPlaceIsADamagedFileNotAFaultToRetry) {
  fs::create_directory(path("class1"));
  DirectoryDisk disk(directory_);
  CountingHandler handler;
  DataFiles files(disk, handler);
  try {
    files.openForReading("class1");
    ADD_FAILURE() << "read";
  } catch (const DamagedFile& damage) {
    EXPECT_EQ(damage.fileName, "class1");
  }
  EXPECT_THROW(writeFreeMarker(files, "class1"), DamagedFile);
  EXPECT_EQ(handler.calls, 0);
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
