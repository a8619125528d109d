// The real program killed with SIGKILL while it saves the settings, a new
// class and a report set: afterwards every data file reads with the
// program's own readers and holds wholly its old or its new content, and the
// next start leaves no file written aside behind. The same for a run of PDF
// files: no file under its name is ever half a PDF. And a restore killed on
// its way: once the next start has run, every file is the archive's or every
// file is as it was before. Some kills come at random moments; others are
// aimed at the window that matters (a file written aside and not yet
// renamed, the files of a run being named, the copies of a restore), and
// each test asserts that enough of them landed there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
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

#include "print_destinations/pdf_run_record.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "records/settings_file.h"
#include "storage/data_folder_lock.h"
#include "storage/data_files.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "testing/data_snapshot.h"
#include "testing/print_test_fixture.h"
#include "pty/pseudo_terminal.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Snapshot = DataSnapshot;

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

// The program in an 80x25 pseudo-terminal, started in `directory`.
pty::Command programIn(const std::string& directory, std::vector<std::string> arguments = {}) {
  arguments.insert(arguments.begin(), MERIVANE_BINARY);
  return {arguments, directory, {{"TERM", "xterm-256color"}, {"ASAN_OPTIONS", "detect_leaks=0"}}};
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
    before_ = snapshotDataFiles(data_);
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

// What appears in a folder, in order, as it happens: the files made aside
// (by saves and PDF printing) and the names given (a file renamed or linked
// into place).
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& directory)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, directory.c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~FolderWatch() { close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Readable when events have come.
  int descriptor() const { return fd_; }
  const std::vector<std::string>& madeAside() {
    take();
    return madeAside_;
  }
  const std::vector<std::string>& named() {
    take();
    return named_;
  }

 private:
  void take() {
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + n;) {
        auto* event = reinterpret_cast<inotify_event*>(p);
        p += sizeof(inotify_event) + event->len;
        if (event->len == 0 || (event->mask & IN_ISDIR)) continue;
        const std::string name = event->name;
        if (name.starts_with(".")) {
          if ((event->mask & IN_CREATE) && name.find(ASIDE) != std::string::npos)
            madeAside_.push_back(name);
        } else {
          named_.push_back(name);
        }
      }
    }
  }
  static constexpr std::string_view ASIDE = ".merivane-";
  int fd_;
  std::vector<std::string> madeAside_, named_;
};

// The file that an aside file was written for: ".class1.merivane-Ab12Cd"
// is written for class1.
std::string writtenFor(const std::string& aside) {
  return aside.substr(1, aside.rfind(".merivane-") - 1);
}

// Waits until `done` holds, `limit` passes or `blockFor` (which waits for
// the watch's next events) gives up.
template <typename Condition, typename Block>
bool waitForEvents(FolderWatch& watch, Condition done, std::chrono::milliseconds limit,
                   Block blockFor) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0 || !blockFor(watch.descriptor(), left)) return done();
  }
  return true;
}

// The same for the program in a terminal, its output drained meanwhile.
template <typename Condition>
bool waitFor(pty::PseudoTerminal& program, FolderWatch& watch, Condition done,
             std::chrono::milliseconds limit) {
  return waitForEvents(watch, done, limit, [&](int descriptor, std::chrono::milliseconds left) {
    return program.drainUntilReadable(descriptor, left);
  });
}

// Until a moment `share` of the way through a run of `runTime`, the
// program's output drained meanwhile.
void waitInto(pty::PseudoTerminal& program, Clock::duration runTime, double share) {
  const auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(runTime * share);
  if (!program.drainUntilReadable(-1, std::chrono::duration_cast<std::chrono::microseconds>(
                                          at - Clock::now())))
    while (Clock::now() < at) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

// Where kills are aimed: just after one of the events first..last of a
// run, and then a random delay up to `widest`. A kill that came too late
// for its window aims earlier, first with half the delay and then at an
// earlier event, so that on a slow machine, or under a sanitizer, enough
// kills still land in the window.
struct Aim {
  int first, last;
  std::chrono::microseconds widest;

  int event(std::mt19937& random) const { return std::uniform_int_distribution<>(first, last)(random); }
  std::chrono::microseconds delay(std::mt19937& random) const {
    return std::chrono::microseconds(
        std::uniform_int_distribution<long>(0, static_cast<long>(widest.count()))(random));
  }
  void tooLate() {
    if (widest.count() > 0)
      widest /= 2;
    else if (last > first)
      --last;
  }
};

// Aimed kills: at least FEWEST_AIMED of them, and more, up to MOST_AIMED,
// until each window of the test has had the kills it asks for land in it.
constexpr int MOST_AIMED = 200;
constexpr int FEWEST_AIMED = 30;

TEST_F(CrashInjection, AKilledSaveLeavesEveryFileWhollyOldOrNewAndReadable) {
  // The whole run once, to learn the new content, what is saved in which
  // order, and how long it takes.
  Snapshot after;
  Clock::duration runTime{};
  std::vector<std::string> saves;  // the files written aside, in order
  {
    FolderWatch watch(data_);
    pty::PseudoTerminal program(programIn(data_));
    ASSERT_TRUE(program.waitUntilSettled());
    const auto start = Clock::now();
    ASSERT_TRUE(program.typeAndSettle(KEYS, nullptr, std::chrono::seconds(30)));
    runTime = Clock::now() - start;
    after = snapshotDataFiles(data_);
    for (const std::string& aside : watch.madeAside()) saves.push_back(writtenFor(aside));
  }
  ASSERT_NE(after[SETTINGS_FILE], before_[SETTINGS_FILE]);
  ASSERT_NE(after[classFileName(1)], before_[classFileName(1)]);
  ASSERT_TRUE(after[reportFileName(1, 1)].starts_with("\"Jan 5,1994\""));
  ASSERT_EQ(saves, (std::vector<std::string>{SETTINGS_FILE, classFileName(1), reportFileName(1, 1)}));

  // Every kill leaves each file wholly old or new and readable, and the
  // next start removes whatever it left aside and changes nothing else.
  // Returns the files left aside.
  auto checkAfterKill = [&](const std::string& kill) {
    const Snapshot found = snapshotDataFiles(data_);
    int changed = 0;
    for (const auto& [name, bytes] : found) {
      EXPECT_TRUE(bytes == before_[name] || bytes == after[name]) << name << ", " << kill;
      changed += bytes != before_[name];
    }
    EXPECT_NO_THROW(readWithTheProgramsReaders(data_)) << kill;
    const std::vector<std::string> leftAside = filesLeftAside(data_);
    if (!leftAside.empty()) {
      pty::PseudoTerminal next(programIn(data_));  // removes them before it draws anything
      EXPECT_TRUE(next.waitUntilSettled(nullptr, std::chrono::seconds(30))) << kill;
      EXPECT_EQ(filesLeftAside(data_), std::vector<std::string>{}) << kill;
      EXPECT_EQ(snapshotDataFiles(data_), found) << kill;
    }
    return std::make_pair(changed, leftAside);
  };

  std::mt19937 random(20260501);
  // At random moments of the whole run.
  constexpr int RANDOM_KILLS = 30;
  int allOld = 0, someNew = 0, allNew = 0;
  for (int kill = 0; kill < RANDOM_KILLS; ++kill) {
    restoreBefore();
    {
      pty::PseudoTerminal program(programIn(data_));
      ASSERT_TRUE(program.waitUntilSettled());
      program.send(KEYS);
      waitInto(program, runTime, std::uniform_real_distribution<>(0, 1.1)(random));
      program.killNow();
    }
    const int changed = checkAfterKill("random kill " + std::to_string(kill)).first;
    ++(changed == 0 ? allOld : changed == SAVES ? allNew : someNew);
  }

  // Aimed at the writes themselves: after a save made its file aside and
  // before it renamed it, which the file left aside shows.
  constexpr int IN_WINDOW = 3;
  std::map<std::string, int> landed;
  std::vector<Aim> aims(SAVES, Aim{0, 0, std::chrono::microseconds(400)});
  auto fewestLanded = [&] {
    int save = 0;
    for (int s = 1; s < SAVES; ++s)
      if (landed[saves[s]] < landed[saves[save]]) save = s;
    return save;
  };
  int aimed = 0;
  for (; aimed < MOST_AIMED && (aimed < FEWEST_AIMED || landed[saves[fewestLanded()]] < IN_WINDOW);
       ++aimed) {
    const int save = aimed < FEWEST_AIMED ? aimed % SAVES : fewestLanded();
    restoreBefore();
    {
      FolderWatch watch(data_);
      pty::PseudoTerminal program(programIn(data_));
      ASSERT_TRUE(program.waitUntilSettled());
      program.send(KEYS);
      ASSERT_TRUE(waitFor(
          program, watch, [&] { return static_cast<int>(watch.madeAside().size()) > save; },
          std::chrono::seconds(30)));
      std::this_thread::sleep_for(aims[save].delay(random));
      program.killNow();
    }
    const auto [changed, leftAside] =
        checkAfterKill("kill aimed at the save of " + saves[save] + ", " + std::to_string(aimed));
    const bool inWindow = leftAside.size() == 1 && writtenFor(leftAside[0]) == saves[save];
    if (inWindow)
      ++landed[saves[save]];
    else
      aims[save].tooLate();
  }
  for (const std::string& file : saves)
    EXPECT_GE(landed[file], IN_WINDOW) << "kills that landed while " << file
                                       << " was written aside, of " << aimed << " aimed";
  std::printf("%d kills at random: %d before any save, %d between saves, %d after the last; "
              "%d aimed: %d, %d and %d landed while %s, %s and %s were written aside\n",
              RANDOM_KILLS, allOld, someNew, allNew, aimed, landed[saves[0]], landed[saves[1]],
              landed[saves[2]], saves[0].c_str(), saves[1].c_str(), saves[2].c_str());
}

// The PDF files of a run, by name: each a whole document.
std::map<std::string, std::string> pdfFiles(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory))
    if (!entry.path().filename().string().starts_with("."))
      files[entry.path().filename()] = dataFileBytes(entry.path());
  return files;
}

bool isWholePdf(const std::string& bytes) {
  return bytes.starts_with("%PDF-") && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

// A class of eight, printed as a file per student: killed while the files
// are made, written aside and named, the run leaves only whole PDFs under
// their names, and the next start with that folder clears what it left
// aside, or, when the kill came while they were named, names the rest.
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
  constexpr int FILES = 8;

  Clock::duration runTime{};
  {
    FolderWatch watch(pdfs);
    pty::PseudoTerminal program(programIn(data_, arguments));
    ASSERT_TRUE(program.waitUntilSettled());
    const auto start = Clock::now();
    ASSERT_TRUE(program.typeAndSettle(keys, nullptr, std::chrono::seconds(30)));
    runTime = Clock::now() - start;
    // Every file is written aside before any is named.
    ASSERT_EQ(watch.madeAside().size(), size_t{FILES});
    ASSERT_EQ(watch.named().size(), size_t{FILES});
  }
  ASSERT_EQ(pdfFiles(pdfs).size(), size_t{FILES});
  for (const auto& [name, bytes] : pdfFiles(pdfs)) EXPECT_TRUE(isWholePdf(bytes)) << name;

  // Only whole PDFs under their names; the next start removes what was
  // left aside and leaves the named files be. Returns how many files were
  // named and how many left aside.
  auto checkAfterKill = [&](const std::string& kill) {
    const std::map<std::string, std::string> found = pdfFiles(pdfs);
    for (const auto& [name, bytes] : found) EXPECT_TRUE(isWholePdf(bytes)) << name << ", " << kill;
    const size_t leftAside = filesLeftAside(pdfs).size();
    // Killed while the files were named: the run's record is there, and
    // the next start names the rest, so that every page keeps its file.
    const bool naming = fs::exists(fs::path(data_) / PDF_RUN_RECORD);
    if (leftAside > 0 || naming) {
      pty::PseudoTerminal next(programIn(data_, arguments));
      EXPECT_TRUE(next.waitUntilSettled(nullptr, std::chrono::seconds(30))) << kill;
      EXPECT_EQ(filesLeftAside(pdfs), std::vector<std::string>{}) << kill;
      const std::map<std::string, std::string> now = pdfFiles(pdfs);
      for (const auto& [name, bytes] : found)
        EXPECT_TRUE(now.count(name) && now.at(name) == bytes) << name << ", " << kill;
      EXPECT_EQ(now.size(), naming ? size_t{FILES} : found.size()) << kill;
      for (const auto& [name, bytes] : now) EXPECT_TRUE(isWholePdf(bytes)) << name << ", " << kill;
      EXPECT_FALSE(fs::exists(fs::path(data_) / PDF_RUN_RECORD)) << kill;
    }
    return std::make_pair(found.size(), leftAside);
  };
  auto freshFolder = [&] {
    fs::remove_all(pdfs);
    fs::create_directory(pdfs);
  };

  std::mt19937 random(20261221);
  constexpr int RANDOM_KILLS = 20;
  int leftAside = 0, named = 0;
  for (int kill = 0; kill < RANDOM_KILLS; ++kill) {
    freshFolder();
    {
      pty::PseudoTerminal program(programIn(data_, arguments));
      ASSERT_TRUE(program.waitUntilSettled());
      program.send(keys);
      waitInto(program, runTime, std::uniform_real_distribution<>(0.5, 1.1)(random));
      program.killNow();
    }
    const auto [namedNow, asideNow] = checkAfterKill("random kill " + std::to_string(kill));
    named += namedNow > 0;
    leftAside += asideNow > 0;
  }

  // Two windows: while the files are written aside, none named yet; and
  // while they are named, some under their names and some still aside (a
  // narrow one: the names are given one right after the other).
  enum Window { Writing, Naming };
  constexpr int IN_WINDOW = 3;
  int landed[2] = {0, 0};
  Aim aims[2] = {{1, FILES, std::chrono::microseconds(2000)},
                 {1, FILES - 1, std::chrono::microseconds(0)}};
  int aimed = 0;
  for (; aimed < MOST_AIMED &&
         (aimed < FEWEST_AIMED || landed[Writing] < IN_WINDOW || landed[Naming] < IN_WINDOW);
       ++aimed) {
    const Window window = aimed < FEWEST_AIMED ? Window(aimed % 2)
                          : landed[Writing] < landed[Naming] ? Writing
                                                             : Naming;
    const size_t event = static_cast<size_t>(aims[window].event(random));
    freshFolder();
    {
      FolderWatch watch(pdfs);
      pty::PseudoTerminal program(programIn(data_, arguments));
      ASSERT_TRUE(program.waitUntilSettled());
      program.send(keys);
      ASSERT_TRUE(waitFor(
          program, watch,
          [&] { return (window == Writing ? watch.madeAside() : watch.named()).size() >= event; },
          std::chrono::seconds(30)));
      std::this_thread::sleep_for(aims[window].delay(random));
      program.killNow();
    }
    const auto [namedNow, asideNow] = checkAfterKill(
        std::string(window == Writing ? "kill aimed at the writing, " : "kill aimed at the naming, ") +
        std::to_string(aimed));
    const bool inWindow = asideNow > 0 && (window == Writing ? namedNow == 0 : namedNow > 0);
    if (inWindow)
      ++landed[window];
    else
      aims[window].tooLate();
  }
  EXPECT_GE(landed[Writing], IN_WINDOW) << "kills that landed while the files were written aside, of "
                                        << aimed << " aimed";
  EXPECT_GE(landed[Naming], IN_WINDOW) << "kills that landed while the files were named, of "
                                       << aimed << " aimed";
  std::printf("%d kills of a PDF run at random: %d left a file aside, removed at the next start, "
              "%d had named some files; %d aimed: %d landed while the files were written aside, "
              "%d while they were named\n",
              RANDOM_KILLS, leftAside, named, aimed, landed[Writing], landed[Naming]);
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

// A restore under way, which the test may kill.
class RestoreRun {
 public:
  RestoreRun(const std::string& directory, const std::string& archive)
      : pid_(startRestore(directory, archive)) {}
  ~RestoreRun() { killNow(); }
  RestoreRun(const RestoreRun&) = delete;
  RestoreRun& operator=(const RestoreRun&) = delete;
  bool running() {
    if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return !ended_;
  }
  // The exit status, once it ended.
  int finish() {
    if (!ended_ && waitpid(pid_, &status_, 0) == pid_) ended_ = true;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  }
  void killNow() {
    if (ended_) return;
    ::kill(pid_, SIGKILL);
    finish();
  }

 private:
  pid_t pid_;
  int status_ = 0;
  bool ended_ = false;
};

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
  // Once whole, to learn how long it takes and the order of its steps: the
  // marker, then a copy of every file.
  putArchive();
  Clock::duration runTime{};
  {
    FolderWatch watch(data_);
    const auto start = Clock::now();
    ASSERT_EQ(RestoreRun(data_, archive).finish(), 0);
    runTime = Clock::now() - start;
    ASSERT_EQ(watch.named().size(), 1 + archived.size());
    ASSERT_EQ(watch.named()[0], RESTORE_MARKER);
  }
  ASSERT_EQ(snapshotDataFiles(data_), archived);

  // After the next start, every file is the archive's or every file is as
  // before, and nothing is left of the restore. Returns whether the kill
  // cut the restore short, leaving its marker for the start to finish.
  auto checkAfterKill = [&](const std::string& kill) {
    const bool cutShort = fs::exists(fs::path(data_) / RESTORE_MARKER);
    {
      pty::PseudoTerminal next(programIn(data_));  // finishes the restore before it draws anything
      EXPECT_TRUE(next.waitUntilSettled(nullptr, std::chrono::seconds(30))) << kill;
    }
    const Snapshot found = snapshotDataFiles(data_);
    EXPECT_TRUE(found == before_ || found == archived) << kill;
    EXPECT_FALSE(fs::exists(fs::path(data_) / RESTORE_MARKER)) << kill;
    EXPECT_EQ(filesLeftAside(data_), std::vector<std::string>{}) << kill;
    for (const std::string& left : fs::exists(fs::path(data_) / "archive")
                                       ? filesLeftAside(data_ + "/archive")
                                       : std::vector<std::string>{})
      ADD_FAILURE() << kill << " left archive/" << left;
    return std::make_pair(cutShort, found == before_);
  };
  std::mt19937 random(20261221);
  constexpr int RANDOM_KILLS = 30;
  int untouched = 0, finishedByTheStart = 0, done = 0;
  for (int kill = 0; kill < RANDOM_KILLS; ++kill) {
    restoreBefore();
    putArchive();
    {
      RestoreRun restore(data_, archive);
      const auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         runTime * std::uniform_real_distribution<>(0, 1.0)(random));
      while (Clock::now() < at && restore.running())
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    const auto [cutShort, asBefore] = checkAfterKill("random kill " + std::to_string(kill));
    ++(asBefore ? untouched : cutShort ? finishedByTheStart : done);
  }

  // Aimed at the copies: after the marker and the first few copies are in
  // place, and before the marker goes.
  constexpr int IN_WINDOW = 10;
  const int copies = static_cast<int>(archived.size());
  Aim aim{0, copies - 1, std::chrono::microseconds(500)};
  int landed = 0, aimed = 0;
  for (; aimed < MOST_AIMED && (aimed < FEWEST_AIMED || landed < IN_WINDOW); ++aimed) {
    restoreBefore();
    putArchive();
    const size_t event = 1 + static_cast<size_t>(aim.event(random));  // the marker and copies
    {
      FolderWatch watch(data_);
      RestoreRun restore(data_, archive);
      const bool reached = waitForEvents(
          watch, [&] { return watch.named().size() >= event; }, std::chrono::seconds(30),
          [&](int descriptor, std::chrono::milliseconds left) {
            // In short waits, to see the restore end if it does.
            pollfd events{descriptor, POLLIN, 0};
            poll(&events, 1, static_cast<int>(std::min<long>(left.count(), 10)));
            return restore.running() || (events.revents & POLLIN);
          });
      if (reached) std::this_thread::sleep_for(aim.delay(random));
      restore.killNow();
      ASSERT_TRUE(reached) << "the restore ended before its copy " << event - 1;
    }
    if (checkAfterKill("kill aimed at copy " + std::to_string(event - 1) + ", " +
                       std::to_string(aimed)).first)
      ++landed;
    else
      aim.tooLate();
  }
  EXPECT_GE(landed, IN_WINDOW) << "kills that landed during the copies, of " << aimed << " aimed";
  std::printf("%d kills of a restore at random: %d before its first copy, %d during the copies "
              "(finished by the next start), %d after the last; %d aimed: %d landed during the "
              "copies\n",
              RANDOM_KILLS, untouched, finishedByTheStart, done, aimed, landed);
}

}  // namespace
}  // namespace mrv
