// The real program killed with SIGKILL at random moments while it saves the
// settings, a new class and a report set: afterwards every data file reads
// with the program's own readers and holds wholly its old or its new
// content, and the next start leaves no file written aside behind. The same
// for a run of PDF files: no file under its name is ever half a PDF. And a
// restore killed at random moments: once the next start has run, every
// file is the archive's or every file is as it was before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "records/class_files.h"
#include "records/report_files.h"
#include "records/settings_file.h"
#include "storage/data_files.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "testing/print_test_fixture.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Snapshot = std::map<std::string, std::string>;

// The date, a teacher's name and leaving set-up (the settings are saved); a
// class of two (saved when made); back to the main menu and a whole report
// set for it (saved after the last student). No Escape among them, so that
// they can all be typed ahead at once.
const std::string KEYS =
    "Jan\r5\r1994\r"
    "11New Teacher\r9"
    "21Math\rAmy\rBo\r\r9"
    "311A\r\r\rYRY";
constexpr int SAVES = 3;

// The program in an 80x25 pseudo-terminal, its output drained so that it
// never waits on a full terminal.
class PtyProgram {
 public:
  explicit PtyProgram(const std::string& directory, std::vector<std::string> arguments = {}) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (chdir(directory.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      std::vector<char*> argv{const_cast<char*>(MERIVANE_BINARY)};
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(MERIVANE_BINARY, argv.data());
      _exit(127);
    }
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~PtyProgram() {
    kill();
    close(master_);
  }
  bool started() const { return pid_ > 0; }
  void type(const std::string& keys) { (void)!write(master_, keys.data(), keys.size()); }
  // Reads what the program wrote, waiting up to `wait` for the first byte.
  void drain(std::chrono::milliseconds wait) {
    pollfd fd{master_, POLLIN, 0};
    int timeout = static_cast<int>(wait.count());
    while (poll(&fd, 1, timeout) > 0 && (fd.revents & POLLIN)) {
      char buffer[4096];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      received_ += static_cast<size_t>(n);
      timeout = 0;
    }
  }
  size_t received() const { return received_; }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  size_t received_ = 0;
};

std::string readWhole(const fs::path& path) {
  DirectoryDisk disk(path.parent_path());
  std::string bytes;
  return disk.read(path.filename(), &bytes) == 0 ? bytes : "<unreadable>";
}

Snapshot snapshot(const std::string& directory) {
  Snapshot files;
  for (const std::string& name : dataFileNames())
    files[name] = readWhole(fs::path(directory) / name);
  return files;
}

std::vector<std::string> asideFiles(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    if (entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename());
  return names;
}

struct FailingHandler : ErrorHandler {
  void handle(int error) override {
    throw std::runtime_error("disk error " + std::to_string(error));
  }
};

// Every file through the reader the program uses for it; a damaged one
// throws DamagedFile.
void readWithTheProgramsReaders(const std::string& directory) {
  DirectoryDisk disk(directory);
  FailingHandler handler;
  DataFiles files(disk, handler);
  ProgramState state;
  loadSettings(files, state.settings);
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    const ClassSlot slot = ClassSlot::of(c);
    ClassRecord record;
    loadClassFile(files, slot, record);
    for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
      const SetSlot set = SetSlot::of(r);
      if (reportSlotState(probeReportSlot(files, slot, set)) != ReportSlotState::Unassigned)
        loadReportSet(files, slot, set, state);
    }
  }
}

class CrashInjection : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-crash-XXXXXX";
    root_ = mkdtemp(pattern);
    data_ = root_ + "/data";
    fs::create_directory(data_);
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(data_.c_str()) != 0) _exit(126);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      execl(MERIVANE_BINARY, MERIVANE_BINARY, "--init", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    before_ = snapshot(data_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void restoreBefore() {
    for (const auto& entry : fs::directory_iterator(data_)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : before_)
      std::ofstream(fs::path(data_) / name, std::ios::binary) << bytes;
  }
  std::string root_;
  std::string data_;
  Snapshot before_;
};

// Waits, draining the output, until `done` holds or `limit` has passed.
template <typename Condition>
bool waitUntil(PtyProgram& program, Condition done, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    program.drain(std::chrono::milliseconds(1));
  }
  return true;
}

// Counts the files that saves and PDF printing make aside in a directory.
class AsideWatch {
 public:
  explicit AsideWatch(const std::string& directory)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, directory.c_str(), IN_CREATE);
  }
  ~AsideWatch() { close(fd_); }
  int made() {
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + n;) {
        auto* event = reinterpret_cast<inotify_event*>(p);
        if (event->len > 0 && std::string(event->name).find(".merivane-") != std::string::npos)
          ++made_;
        p += sizeof(inotify_event) + event->len;
      }
    }
    return made_;
  }

 private:
  int fd_;
  int made_ = 0;
};

TEST_F(CrashInjection, AKilledSaveLeavesEveryFileWhollyOldOrNewAndReadable) {
  // The whole run once, to learn the new content and how long it takes.
  Snapshot after;
  Clock::duration runTime{};
  {
    const std::string report = reportFileName(1, 1);
    PtyProgram program(data_);
    ASSERT_TRUE(program.started());
    const auto start = Clock::now();
    program.type(KEYS);
    ASSERT_TRUE(waitUntil(
        program, [&] { return readWhole(fs::path(data_) / report) != before_[report]; },
        std::chrono::seconds(20)));
    runTime = Clock::now() - start;
    program.drain(std::chrono::milliseconds(100));
    after = snapshot(data_);
  }
  ASSERT_NE(after[SETTINGS_FILE], before_[SETTINGS_FILE]);
  ASSERT_NE(after[classFileName(1)], before_[classFileName(1)]);
  ASSERT_TRUE(after[reportFileName(1, 1)].starts_with("\"Jan 5,1994\""));

  std::mt19937 random(20260501);
  constexpr int KILLS = 60;
  int allOld = 0, someNew = 0, allNew = 0, leftAside = 0;
  for (int kill = 0; kill < KILLS; ++kill) {
    restoreBefore();
    {
      AsideWatch watch(data_);
      PtyProgram program(data_);
      ASSERT_TRUE(program.started());
      program.type(KEYS);
      if (kill % 2 == 0) {
        // At a random moment of the whole run.
        const double share = std::uniform_real_distribution<>(0, 1.1)(random);
        const auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(runTime * share);
        waitUntil(program, [&] { return Clock::now() >= at; }, std::chrono::seconds(20));
      } else {
        // Aimed at the write itself: just after one of the saves made its
        // file aside.
        const int save = std::uniform_int_distribution<>(1, SAVES)(random);
        waitUntil(program, [&] { return watch.made() >= save; }, std::chrono::seconds(20));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<>(0, 400)(random)));
      }
      program.kill();
    }

    const Snapshot found = snapshot(data_);
    int changed = 0;
    for (const auto& [name, bytes] : found) {
      EXPECT_TRUE(bytes == before_[name] || bytes == after[name]) << name << ", kill " << kill;
      changed += bytes != before_[name];
    }
    EXPECT_NO_THROW(readWithTheProgramsReaders(data_)) << "kill " << kill;
    if (changed == 0)
      ++allOld;
    else if (changed == SAVES)
      ++allNew;
    else
      ++someNew;

    if (!asideFiles(data_).empty()) {
      ++leftAside;
      PtyProgram next(data_);  // removes them before it draws anything
      ASSERT_TRUE(next.started());
      ASSERT_TRUE(waitUntil(next, [&] { return next.received() > 0; }, std::chrono::seconds(20)));
      EXPECT_EQ(asideFiles(data_), std::vector<std::string>{}) << "kill " << kill;
      EXPECT_EQ(snapshot(data_), found);
    }
  }
  std::printf("%d kills: %d before any save, %d between saves, %d after the last; "
              "%d left a file aside, removed at the next start\n",
              KILLS, allOld, someNew, allNew, leftAside);
}

// The PDF files of a run, by name: each a whole document.
std::map<std::string, std::string> pdfFiles(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory))
    if (!entry.path().filename().string().starts_with("."))
      files[entry.path().filename()] = readWhole(entry.path());
  return files;
}

bool isWholePdf(const std::string& bytes) {
  return bytes.starts_with("%PDF-") && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

// A class of eight, printed as a file per student: killed while the files
// are made, written aside and named, the run leaves only whole PDFs under
// their names, and the next start with that folder clears what it left
// aside.
TEST_F(CrashInjection, AKilledPdfRunNamesNoHalfFileAndTheNextStartClearsItsAsideFiles) {
  FixtureSet set;
  set.className = "Math 7";
  std::vector<std::string> names;
  for (int i = 1; i <= 8; ++i) {
    set.students.push_back({.name = "Student " + std::to_string(i), .grades = {{"90"}}});
    names.push_back(set.students.back().name);
  }
  std::ofstream(fs::path(data_) / "class1", std::ios::binary)
      << fileOf(layouts::classRecords(classHeadingOf(set), names));
  std::ofstream(fs::path(data_) / "class1.R1", std::ios::binary) << reportFileBytes(set);
  const fs::path pdfs = fs::path(root_) / "pdfs";
  fs::create_directory(pdfs);
  const std::vector<std::string> arguments = {"--printer", "pdf:" + pdfs.string(),
                                              "--pdf-per-student"};
  const std::string keys = "Jan\r5\r1994\r4112 ";

  Clock::duration runTime{};
  {
    PtyProgram program(data_, arguments);
    ASSERT_TRUE(program.started());
    const auto start = Clock::now();
    program.type(keys);
    ASSERT_TRUE(waitUntil(
        program, [&] { return pdfFiles(pdfs).size() == 8; }, std::chrono::seconds(20)));
    runTime = Clock::now() - start;
  }
  for (const auto& [name, bytes] : pdfFiles(pdfs)) EXPECT_TRUE(isWholePdf(bytes)) << name;

  std::mt19937 random(20261221);
  constexpr int KILLS = 40;
  int leftAside = 0, named = 0;
  for (int kill = 0; kill < KILLS; ++kill) {
    fs::remove_all(pdfs);
    fs::create_directory(pdfs);
    {
      AsideWatch watch(pdfs);
      PtyProgram program(data_, arguments);
      ASSERT_TRUE(program.started());
      program.type(keys);
      if (kill % 2 == 0) {
        const double share = std::uniform_real_distribution<>(0.5, 1.1)(random);
        const auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(runTime * share);
        waitUntil(program, [&] { return Clock::now() >= at; }, std::chrono::seconds(20));
      } else {
        const int file = std::uniform_int_distribution<>(1, 8)(random);
        waitUntil(program, [&] { return watch.made() >= file; }, std::chrono::seconds(20));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<>(0, 2000)(random)));
      }
      program.kill();
    }
    const std::map<std::string, std::string> found = pdfFiles(pdfs);
    named += !found.empty();
    for (const auto& [name, bytes] : found)
      EXPECT_TRUE(isWholePdf(bytes)) << name << ", kill " << kill;
    if (!asideFiles(pdfs).empty()) {
      ++leftAside;
      PtyProgram next(data_, arguments);
      ASSERT_TRUE(next.started());
      ASSERT_TRUE(waitUntil(next, [&] { return next.received() > 0; }, std::chrono::seconds(20)));
      EXPECT_EQ(asideFiles(pdfs), std::vector<std::string>{}) << "kill " << kill;
      EXPECT_EQ(pdfFiles(pdfs), found) << "kill " << kill;
    }
  }
  std::printf("%d kills of a PDF run: %d left a file aside, removed at the next start; "
              "%d had named some files\n",
              KILLS, leftAside, named);
}

// `merivane restore ARCHIVE` in the data folder, its output dropped.
pid_t startRestore(const std::string& directory, const std::string& archive) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(MERIVANE_BINARY, MERIVANE_BINARY, "restore", archive.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// An archive in which every data file differs from a new installation's.
Snapshot aWholeSchoolYear(const Snapshot& fresh) {
  Snapshot files;
  files[SETTINGS_FILE] = "\"Archived School\"" + fresh.at(SETTINGS_FILE).substr(2);
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    const std::string name = "Class " + std::to_string(c);
    files[classFileName(c)] =
        "\"" + name + "\",\"GRADES\",\"\",\"\",100,0,0,1\r\n\"Al\"\r\n\x1a";
    for (int r = 1; r <= MAX_REPORT_SETS; ++r) {
      FixtureSet set;
      set.className = name;
      set.date = "Jan " + std::to_string(r) + ",1994";
      set.students = {{.name = "Al", .grades = {{std::to_string(90 + r)}}}};
      files[reportFileName(c, r)] = reportFileBytes(set);
    }
  }
  return files;
}

TEST_F(CrashInjection, AKilledRestoreIsFinishedByTheNextStartSoNoFileIsLeftFromBefore) {
  const std::string archive = "2020-09-01 08.00.00";
  const fs::path archiveFolder = fs::path(data_) / "archive" / archive;
  const Snapshot archived = aWholeSchoolYear(before_);
  auto putArchive = [&] {
    fs::create_directories(archiveFolder);
    for (const auto& [name, bytes] : archived)
      std::ofstream(archiveFolder / name, std::ios::binary) << bytes;
  };
  // Once whole, to learn how long it takes.
  putArchive();
  const auto start = Clock::now();
  int status = 0;
  waitpid(startRestore(data_, archive), &status, 0);
  const Clock::duration runTime = Clock::now() - start;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(snapshot(data_), archived);

  std::mt19937 random(20261221);
  constexpr int KILLS = 60;
  int untouched = 0, finishedByTheStart = 0, done = 0;
  for (int kill = 0; kill < KILLS; ++kill) {
    restoreBefore();
    putArchive();
    const pid_t restore = startRestore(data_, archive);
    auto running = [&] { return waitpid(restore, &status, WNOHANG) == 0; };
    // Every other kill is aimed at the copies: after the marker is made.
    if (kill % 2 == 1)
      while (running() && !fs::exists(fs::path(data_) / RESTORE_MARKER))
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    const double share = std::uniform_real_distribution<>(0, kill % 2 == 1 ? 0.15 : 1.0)(random);
    const auto at =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(runTime * share);
    while (Clock::now() < at && running())
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    ::kill(restore, SIGKILL);
    waitpid(restore, &status, 0);

    const bool cutShort = fs::exists(fs::path(data_) / RESTORE_MARKER);
    {
      PtyProgram next(data_);  // finishes the restore before it draws anything
      ASSERT_TRUE(next.started());
      ASSERT_TRUE(waitUntil(next, [&] { return next.received() > 0; }, std::chrono::seconds(20)));
    }
    const Snapshot found = snapshot(data_);
    EXPECT_TRUE(found == before_ || found == archived) << "kill " << kill;
    EXPECT_FALSE(fs::exists(fs::path(data_) / RESTORE_MARKER)) << "kill " << kill;
    EXPECT_EQ(asideFiles(data_), std::vector<std::string>{}) << "kill " << kill;
    for (const std::string& left : fs::exists(fs::path(data_) / "archive")
                                       ? asideFiles(data_ + "/archive")
                                       : std::vector<std::string>{})
      ADD_FAILURE() << "kill " << kill << " left archive/" << left;
    if (found == before_)
      ++untouched;
    else if (cutShort)
      ++finishedByTheStart;
    else
      ++done;
  }
  std::printf("%d kills of a restore: %d before its first copy, %d during the copies (finished "
              "by the next start), %d after the last\n",
              KILLS, untouched, finishedByTheStart, done);
}

}  // namespace
}  // namespace mrv
