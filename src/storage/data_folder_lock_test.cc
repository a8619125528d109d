#include "storage/data_folder_lock.h"

#include <gtest/gtest.h>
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

TEST_F(DataFolderLockTest, LeavesNothingInTheFolderAndGuardsNoFolderThatIsNotThere) {
  {
    DataFolderLock lock;
    ASSERT_EQ(lock.take(folder_), "");
  }
  EXPECT_TRUE(fs::is_empty(folder_));
  DataFolderLock lock;
  EXPECT_EQ(lock.take(folder_ + "/none"), "");
}

}  // namespace
}  // namespace mrv
