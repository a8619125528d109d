#include "storage/data_folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace mrv {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-lock-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A second process that holds the lock until it is told to let go.
  pid_t holdInChild(int* release) {
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
      // Only the parent's end keeps the pipe open, so that its close is seen.
      close(go[1]);
      DataFolderLock lock;
      const bool took = lock.take(folder_).empty();
      char byte = took ? 'y' : 'n';
      (void)!write(ready[1], &byte, 1);
      (void)!read(go[0], &byte, 1);
      _exit(took ? 0 : 1);
    }
    char byte = 0;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    close(ready[1]);
    close(go[0]);
    *release = go[1];
    return byte == 'y' ? pid : -1;
  }

  std::string folder_;
};

TEST_F(DataFolderLockTest, ASecondProcessIsRefusedWithTheHoldersNumberUntilTheHolderEnds) {
  int release = -1;
  const pid_t holder = holdInChild(&release);
  ASSERT_GT(holder, 0);
  {
    DataFolderLock lock;
    EXPECT_EQ(lock.take(folder_), "merivane is already running on " +
                                      fs::canonical(folder_).string() + " (process " +
                                      std::to_string(holder) + ")");
  }
  // The holder ends without a word: its lock goes with it.
  close(release);
  int status = 0;
  waitpid(holder, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  DataFolderLock lock;
  EXPECT_EQ(lock.take(folder_), "");
  // Another opening of the folder in this very process is refused as well.
  DataFolderLock second;
  EXPECT_NE(second.take(folder_), "");
}

TEST_F(DataFolderLockTest, LeavesOnlyItsLockFileAndGuardsNoFolderThatIsNotThere) {
  {
    DataFolderLock lock;
    ASSERT_EQ(lock.take(folder_), "");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_regular_file(folder_ + "/" + LOCK_FILE));
  DataFolderLock lock;
  EXPECT_EQ(lock.take(folder_ + "/none"), "");
}

// Each of the two locks keeps a second writer out on its own: the lock
// file where the folder cannot be opened for reading, the folder's lock
// against a writer of an older version, which takes only that one.
TEST_F(DataFolderLockTest, EitherLockHeldElsewhereRefuses) {
  for (const std::string& held : {folder_ + "/" + LOCK_FILE, folder_}) {
    const int fd = open(held.c_str(), O_RDONLY | O_CLOEXEC | (held == folder_ ? 0 : O_CREAT), 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    DataFolderLock lock;
    EXPECT_TRUE(lock.take(folder_).starts_with("merivane is already running on ")) << held;
    close(fd);
    DataFolderLock free;
    EXPECT_EQ(free.take(folder_), "") << held;
  }
}

// Never open: with neither lock to be had, writing is refused with the
// reason.
TEST_F(DataFolderLockTest, NoLockToBeHadIsARefusalWithTheReason) {
  const std::string file = folder_ + "/plain";
  close(open(file.c_str(), O_WRONLY | O_CREAT, 0644));
  DataFolderLock lock;
  EXPECT_EQ(lock.take(file),
            "merivane: the data folder cannot be locked, so nothing is written there: " + file +
                "/" + LOCK_FILE + " is not a folder");
}

}  // namespace
}  // namespace mrv
