// The real program killed with SIGKILL at random moments while it deletes
// one report set, deletes a class, and saves a corrected student of a
// complete set: once the next start has run, every data file holds wholly
// its old or its new content, the check finds nothing wrong (no free class
// whose report files hold sets, no marker left), and nothing is left aside.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "pty/pseudo_terminal.h"
#include "storage/data_folder_lock.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "testing/data_snapshot.h"
#include "testing/print_test_fixture.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Snapshot = DataSnapshot;

constexpr int KILLS = 200;

pty::Command programIn(const std::string& directory) {
  return {{MERIVANE_BINARY}, directory, {{"TERM", "xterm-256color"}, {"ASAN_OPTIONS", "detect_leaks=0"}}};
}

// The program with `arguments` in `directory`, its output dropped.
pid_t startCommand(const std::string& directory, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{MERIVANE_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execv(MERIVANE_BINARY, argv.data());
    _exit(127);
  }
  return pid;
}

int runCommand(const std::string& directory, const std::vector<std::string>& arguments) {
  int status = 0;
  waitpid(startCommand(directory, arguments), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A school year: class 1 of three students with two complete sets, class 3
// with sets in slots 1 and 5.
Snapshot schoolYear(const Snapshot& fresh) {
  Snapshot files = fresh;
  files["class1"] = fileOf({"\"Math 7\",\"GRADES\",\"\",\"\",100,0,0,3", "\"Al\"", "\"Bo\"",
                            "\"Cy\""});
  files["class3"] = fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Di\""});
  FixtureSet set;
  set.className = "Math 7";
  set.date = "Jan 5,1994";
  set.students = {{.name = "Al", .grades = {{"80"}}},
                  {.name = "Bo", .status = "R"},
                  {.name = "Cy", .comments = {3}, .grades = {{"90", "70"}}, .comment1 = "Keen"}};
  files["class1.R1"] = reportFileBytes(set);
  set.date = "Feb 9,1994";
  files["class1.R2"] = reportFileBytes(set);
  set.className = "Art";
  set.students = {{.name = "Di", .grades = {{"75"}}}};
  files["class3.R1"] = reportFileBytes(set);
  files["class3.R5"] = reportFileBytes(set);
  return files;
}

class DeletionCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-deletion-crash-XXXXXX";
    root_ = mkdtemp(pattern);
    data_ = root_ + "/data";
    fs::create_directory(data_);
    ASSERT_EQ(runCommand(data_, {"--init"}), 0);
    before_ = schoolYear(snapshotDataFiles(data_));
  }
  void TearDown() override { fs::remove_all(root_); }

  // The folder as it was, archives and all gone.
  void putBefore() {
    for (const auto& entry : fs::directory_iterator(data_)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : before_)
      std::ofstream(fs::path(data_) / name, std::ios::binary) << bytes;
  }

  // What a start does first, before it draws anything, finishes what the
  // kill cut short; every writing command does the same first (the one
  // unit that takes the lock), much faster, so most kills are followed by a
  // command that writes (sort, refused for a free class once that is done)
  // and every eighth by a start of the screens.
  void nextStart(int kill) {
    if (kill % 8 == 0) {
      pty::PseudoTerminal next(programIn(data_));
      ASSERT_TRUE(next.readUntil("Todays Date", std::chrono::seconds(20)));
    } else {
      ASSERT_EQ(runCommand(data_, {"sort", "--class", "2"}), 2);
    }
  }

  // Every file whole old or whole new, and the data as a whole sound.
  void expectWholeOldOrNew(const Snapshot& after, int kill, int* changed) {
    const Snapshot found = snapshotDataFiles(data_);
    int differ = 0;
    for (const auto& [name, bytes] : found) {
      EXPECT_TRUE(bytes == before_.at(name) || bytes == after.at(name))
          << name << ", kill " << kill;
      differ += bytes != before_.at(name);
    }
    *changed += differ > 0;
    EXPECT_EQ(runCommand(data_, {"check"}), 0) << "kill " << kill;
    EXPECT_FALSE(fs::exists(fs::path(data_) / DELETING_MARKER)) << "kill " << kill;
    EXPECT_EQ(filesLeftAside(data_), std::vector<std::string>{}) << "kill " << kill;
    EXPECT_EQ(filesLeftAside(fs::path(data_) / "archive"), std::vector<std::string>{})
        << "kill " << kill;
  }

  // The copy in archive/ named: what follows is the deletion itself.
  bool archiveNamed() {
    const fs::path archive = fs::path(data_) / "archive";
    if (!fs::exists(archive)) return false;
    for (const auto& entry : fs::directory_iterator(archive))
      if (!entry.path().filename().string().starts_with(".")) return true;
    return false;
  }

  // `merivane delete ...` once whole, then killed KILLS times: half at a
  // random moment of its run, half aimed at the deletion, once its copy in
  // archive/ is named.
  void killDeletions(const std::vector<std::string>& arguments, const char* what) {
    // Once whole, to learn how long it takes, and how long it runs on once
    // its copy is named.
    putBefore();
    const auto start = Clock::now();
    const pid_t whole = startCommand(data_, arguments);
    int status = 0;
    Clock::time_point named{};
    while (waitpid(whole, &status, WNOHANG) == 0) {
      if (named == Clock::time_point{} && archiveNamed()) named = Clock::now();
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    const Clock::duration runTime = Clock::now() - start;
    const Clock::duration deletionTime = Clock::now() - named;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_NE(named, Clock::time_point{});
    const Snapshot after = snapshotDataFiles(data_);
    ASSERT_NE(after, before_);

    std::mt19937 random(20270103);
    int changed = 0, aimed = 0, cutShort = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
      putBefore();
      const pid_t pid = startCommand(data_, arguments);
      auto running = [&] { return waitpid(pid, &status, WNOHANG) == 0; };
      bool ran = true;
      auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   runTime * std::uniform_real_distribution<>(0, 1.1)(random));
      if (kill % 2 == 1) {
        while ((ran = running()) && !archiveNamed())
          std::this_thread::sleep_for(std::chrono::microseconds(50));
        aimed += ran;
        at = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                deletionTime * std::uniform_real_distribution<>(0, 1.2)(random));
      }
      while (ran && Clock::now() < at && (ran = running()))
        std::this_thread::sleep_for(std::chrono::microseconds(20));
      ::kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      cutShort += fs::exists(fs::path(data_) / DELETING_MARKER);
      nextStart(kill);
      expectWholeOldOrNew(after, kill, &changed);
    }
    EXPECT_GT(aimed, KILLS / 4) << "too few kills came after the copy was begun";
    std::printf("%d kills of %s: %d left it undone, %d done, %d of them finished from its "
                "marker by the next start\n",
                KILLS, what, KILLS - changed, changed, cutShort);
  }

  std::string root_;
  std::string data_;
  Snapshot before_;
};

TEST_F(DeletionCrash, AKilledSetDeletionLeavesEveryFileWholeOldOrNew) {
  killDeletions({"delete", "--class", "1", "--set", "2"}, "a set deletion");
}

TEST_F(DeletionCrash, AKilledClassDeletionIsFinishedByTheNextStart) {
  killDeletions({"delete", "--class", "3"}, "a class deletion");
}

// Into the correction of student 3 of set 1, one grade typed over, and the
// correction confirmed: the set is saved whole.
const std::string CORRECTION_KEYS =
    "Jan\r5\r1994\r"
    "3121y"
    "3\r" "\r" "\r\r" "\b85\r\r\r" "\r" "y";

TEST_F(DeletionCrash, AKilledCorrectionLeavesTheSetWholeOldOrNew) {
  putBefore();
  Clock::duration runTime{};
  Snapshot after;
  {
    pty::PseudoTerminal program(programIn(data_));
    const auto start = Clock::now();
    program.send(CORRECTION_KEYS);
    const fs::path set = fs::path(data_) / "class1.R1";
    while (dataFileBytes(set) == before_.at("class1.R1")) {
      ASSERT_LT(Clock::now() - start, std::chrono::seconds(20));
      program.readUntil("\x01", std::chrono::milliseconds(1));
    }
    runTime = Clock::now() - start;
    after = snapshotDataFiles(data_);
  }
  ASSERT_NE(after.at("class1.R1"), before_.at("class1.R1"));
  ASSERT_NE(after.at("class1.R1").find("\"85\""), std::string::npos);

  std::mt19937 random(20270104);
  int changed = 0;
  for (int kill = 0; kill < KILLS; ++kill) {
    putBefore();
    {
      pty::PseudoTerminal program(programIn(data_));
      program.send(CORRECTION_KEYS);
      // Most kills near the end, where the set is written.
      const double share = std::uniform_real_distribution<>(kill % 2 ? 0.8 : 0, 1.1)(random);
      const auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(runTime * share);
      while (Clock::now() < at) program.readUntil("\x01", std::chrono::milliseconds(1));
      ::kill(program.pid(), SIGKILL);
    }
    nextStart(kill);
    expectWholeOldOrNew(after, kill, &changed);
  }
  std::printf("%d kills of a correction: %d before its save, %d after\n", KILLS, KILLS - changed,
              changed);
}

}  // namespace
}  // namespace mrv
