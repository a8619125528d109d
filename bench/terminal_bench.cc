// The program, and dialog beside it, in pseudo-terminals: start-up, memory
// and shared libraries at the main menu, idle processor use, Escape,
// key-to-settled times, the bytes of the commonest updates, and printing
// speed. Prints table rows; never fails on a figure.
//
//   merivane_bench_terminal PROGRAM [DIALOG] [RUNS] [IDLE_SECONDS]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench_table.h"
#include "cursor_keys.h"
#include "pty/minimal_paint.h"
#include "pty/pseudo_terminal.h"
#include "school_keys.h"
#include "testing/test_rig.h"

namespace mrv::bench {

namespace {

using pty::Clock;
using pty::milliseconds;
using pty::PseudoTerminal;

const milliseconds QUIET(150);  // no output for this long: the screen is settled
// Shorter than QUIET because the loops that time single keys wait out this silence after each one.
// The figures are taken up to the last byte, so the wait itself does not enter them.
const milliseconds KEY_QUIET(10);
// Month, day and year, each ended by Enter: what the title screen wants before the main menu
// appears.
const std::string DATE_KEYS = "Mar\r05\r1994\r";
const std::string ESCAPE = "\x1b";
const std::string BACKSPACE = "\x7f";
const std::string MAIN_TERM = "xterm-256color";
const std::vector<std::string> BYTE_TERMS = {"xterm-256color", "tmux-256color"};

// The peak memory and the shared libraries of a running process.
struct Footprint {
  double peakMiB = 0;
  // A count, kept as a double so that it goes into Samples like the other figures.
  double libraries = 0;
};

// Reads /proc, so the process must still be running when this is called. Where a file cannot be
// read, its figure stays 0.
Footprint footprintOf(pid_t pid) {
  Footprint footprint;
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream status(proc + "/status");
  // The match at position 0 makes this a prefix test, and the offset 6 skips the label itself.
  // atof passes over the blanks and stops at the unit: "VmHWM:  5120 kB" gives 5120 / 1024 = 5.0
  // MiB.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) footprint.peakMiB = std::atof(line.c_str() + 6) / 1024;
  std::ifstream maps(proc + "/maps");
  // A library is usually mapped in several segments, each with its own line in maps. The set
  // counts its path once.
  std::set<std::string> libraries;
  for (std::string line; std::getline(maps, line);) {
    // The path is the last column and starts at the line's first slash. Anonymous memory and
    // entries such as [heap] have none and are skipped.
    const size_t path = line.find('/');
    if (path == std::string::npos) continue;
    const std::string file = line.substr(path);
    const size_t so = file.find(".so");
    // Takes "libm.so" and "libc.so.6" but not a name like "x.sock", where another letter follows
    // ".so".
    if (so != std::string::npos && (so + 3 == file.size() || file[so + 3] == '.'))
      libraries.insert(file);
  }
  footprint.libraries = static_cast<double>(libraries.size());
  return footprint;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Options {
  std::string program;
  std::string dialog;  // empty when dialog is not there
  // main keeps both numbers at 1 or more, so every figure has at least one run and the idle window
  // is never empty.
  int runs = 3;
  int idleSeconds = 10;
};

// Medians over the runs, per figure and program.
struct Samples {
  // One value per run goes into each vector; row() takes the median. An empty dialog vector means
  // that dialog was not measured, and row() then prints "-".
  std::vector<double> program, dialog;
  // Lets code that handles both programs alike, such as the measuring lambda in keyToSettled() and
  // the loop in idle(), pick the column by a flag.
  std::vector<double>& of(bool isProgram) { return isProgram ? program : dialog; }
};

// Owns the temporary directory and measures against it. prepare() must have returned true before
// run() is called: it sets the paths the commands start in and the byte count that bytes()
// compares with. Each measurement opens its own terminal sessions, but all sessions of the program
// share the one data directory.
class TerminalBench {
 public:
  explicit TerminalBench(Options options) : options_(std::move(options)) {}
  // work_ is still empty when prepare() was not called or could not make the directory, and then
  // there is nothing to remove. Otherwise the data and all printouts below it go too.
  ~TerminalBench() {
    if (!work_.empty()) std::filesystem::remove_all(work_);
  }

  bool prepare();
  void run();

 private:
  pty::Command programCommand(const std::string& term, std::vector<std::string> extra = {}) const;
  pty::Command dialogCommand(const std::string& term, std::vector<std::string> arguments) const;
  std::vector<std::string> dialogMenu() const;
  bool haveDialog() const { return !options_.dialog.empty(); }
  std::string step(PseudoTerminal& session, const std::string& keys) const;
  // The program with today's date typed, at its main menu.
  std::unique_ptr<PseudoTerminal> programAtMenu(const std::string& term,
                                                std::vector<std::string> extra = {}) const;
  std::unique_ptr<PseudoTerminal> programAtPrinterPrompt(const std::string& term) const;

  void startUp();
  void footprint();
  void menuChange();
  void bytes(const std::string& term);
  void escape();
  void keyToSettled();
  void idle();
  void printing();
  void printToFile(const std::string& destination, const std::string& label, bool pdf);

  void row(const std::string& figure, const Samples& samples, int decimals,
           const std::string& goal) const;

  Options options_;
  // The temporary directory: dialog's working directory and home, and the place for printouts.
  std::string work_;
  // The subdirectory with the school's files, where the program starts.
  std::string data_;
  // Bytes of the minimal paint of the main menu, worked out in prepare() from the scripted
  // console's screen.
  size_t minimalMainMenu_ = 0;
};

pty::Command TerminalBench::programCommand(const std::string& term,
                                           std::vector<std::string> extra) const {
  // The arguments begin with the program's own path, as argv[0]; the options follow it.
  extra.insert(extra.begin(), options_.program);
  return {extra, data_, {{"TERM", term}, {"LANG", "C.UTF-8"}}};
}

pty::Command TerminalBench::dialogCommand(const std::string& term,
                                          std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), options_.dialog);
  // HOME points to the work directory, so a .dialogrc in the user's own home does not change the
  // colours or keys being measured.
  return {arguments, work_, {{"TERM", term}, {"LANG", "C.UTF-8"}, {"HOME", work_}}};
}

std::vector<std::string> TerminalBench::dialogMenu() const {
  // 20 and 70 are the box's height and width, and 6 is the number of menu rows, one for each tag
  // and item pair that follows.
  return {"--title", "Main Menu", "--menu", "Would you like to ..", "20", "70", "6",
          "1", "Run Initial Set Up Procedure", "2", "Create/Edit Class Information",
          "3", "Create Progress Reports", "4", "Print Progress Reports",
          "5", "Delete Class Information/Progress Reports", "9", "End This Program"};
}

// Returns what the keys made the session write until it fell quiet. Callers use the length as the
// cost in bytes, or search the text to see which screen came up.
std::string TerminalBench::step(PseudoTerminal& session, const std::string& keys) const {
  session.send(keys);
  return session.settle(QUIET);
}

// Waits for the title screen to settle before typing, so that the date meets a field that is ready
// for it.
std::unique_ptr<PseudoTerminal> TerminalBench::programAtMenu(const std::string& term,
                                                            std::vector<std::string> extra) const {
  auto session = std::make_unique<PseudoTerminal>(programCommand(term, std::move(extra)));
  session->settle(QUIET);
  step(*session, DATE_KEYS);
  return session;
}

// Needs the class and report set that prepare() typed. The keys are those of toClassPrintKeys(1,
// 1), "4112", sent one at a time so that each screen settles before the next key.
std::unique_ptr<PseudoTerminal> TerminalBench::programAtPrinterPrompt(
    const std::string& term) const {
  auto session = programAtMenu(term);
  for (const char* keys : {"4", "1", "1"}) step(*session, keys);
  session->send("2");
  // Waits for the prompt's text and not just for silence: a pause longer than QUIET before the
  // prompt would otherwise pass for a settled screen.
  session->readUntil("Please make sure", milliseconds(5000));
  session->settle(QUIET);
  return session;
}

// A data directory with a new installation and class 1 holding 36 students
// and one complete report set, made by typing them in a scripted console.
bool TerminalBench::prepare() {
  // A writable array and not a pointer to a literal, because mkdtemp puts the real name in place
  // of the six X's.
  char pattern[] = "/tmp/merivane-bench-XXXXXX";
  if (!mkdtemp(pattern)) return false;
  work_ = pattern;
  data_ = work_ + "/data";
  std::filesystem::create_directory(data_);
  TestRig rig;
  rig.type(newClassKeys(1, STUDENTS) + fullReportSetKeys(1, STUDENTS));
  // Running out of keys is the ending wanted here: the script does not end the program, so it is
  // left waiting for more. Any other ending means that the typed school did not come about.
  if (rig.run(ScreenId::MainMenu) != TestRig::Ended::ScriptRanOut) return false;
  // The settings file, then each class with its report sets: 1 + 5 * (1 + 8) = 46 names. The loop
  // below copies them from the rig to the real directory.
  std::vector<std::string> names = {"mrv3.dat"};
  for (int slot = 1; slot <= CLASSES; ++slot) {
    names.push_back("class" + std::to_string(slot));
    for (int set = 1; set <= SETS; ++set)
      names.push_back("class" + std::to_string(slot) + ".R" + std::to_string(set));
  }
  for (const std::string& name : names)
    std::ofstream(data_ + "/" + name, std::ios::binary) << rig.file(name);

  // A second console, given nothing but the date, stops at the main menu. Its screen gives the
  // smallest paint that the real program's output is held against.
  TestRig menu;
  menu.type(DATE_KEYS);
  menu.runFromStart();
  minimalMainMenu_ = pty::minimalPaintBytes(menu.screen());
  return true;
}

void TerminalBench::row(const std::string& figure, const Samples& samples, int decimals,
                        const std::string& goal) const {
  double program = median(samples.program);
  // Decided by the samples and not by the median, since median() gives 0 for an empty list and 0
  // is also a real result, for example for idle ticks. In that case the 0 is printed and
  // ratioText() turns the ratio into "-".
  bool withDialog = !samples.dialog.empty();
  double dialog = median(samples.dialog);
  printRow(figure, fixed(program, decimals), withDialog ? fixed(dialog, decimals) : "-",
           withDialog ? ratioText(program, dialog) : "-", goal);
}

void TerminalBench::run() {
  startUp();
  footprint();
  for (const std::string& term : BYTE_TERMS) bytes(term);
  escape();
  keyToSettled();
  menuChange();
  idle();
  printing();
}

void TerminalBench::startUp() {
  Samples time, size;
  for (int run = 0; run < options_.runs; ++run) {
    // The clock starts before the session is made, so starting the process counts as part of
    // start-up.
    Clock::time_point start = Clock::now();
    PseudoTerminal program(programCommand(MAIN_TERM));
    std::string title = program.settle(QUIET);
    // Measured to the last byte, not to the return of settle(), which comes at least QUIET later.
    time.program.push_back(millisecondsBetween(start, program.lastByteAt()));
    size.program.push_back(static_cast<double>(title.size()));
    if (!haveDialog()) continue;
    start = Clock::now();
    PseudoTerminal dialog(dialogCommand(MAIN_TERM, dialogMenu()));
    std::string menu = dialog.settle(QUIET);
    time.dialog.push_back(millisecondsBetween(start, dialog.lastByteAt()));
    size.dialog.push_back(static_cast<double>(menu.size()));
  }
  row("start-up to a complete title screen, ms", time, 1, "kept");
  row("start-up to a complete title screen, bytes", size, 0, "reported");
}

// At the main menu: plainly, and printing to a file; dialog at its menu.
void TerminalBench::footprint() {
  struct Variant {
    std::string label;
    std::vector<std::string> options;
  };
  const std::vector<Variant> variants = {{"", {}},
                                         {", --printer FILE", {"--printer", work_ + "/printout-m"}}};
  Samples dialogPeak, dialogLibraries;
  // Without dialog the loop does not run at all, and the empty lists make row() print "-".
  for (int run = 0; run < options_.runs && haveDialog(); ++run) {
    PseudoTerminal dialog(dialogCommand(MAIN_TERM, dialogMenu()));
    dialog.settle(QUIET);
    Footprint f = footprintOf(dialog.pid());
    dialogPeak.dialog.push_back(f.peakMiB);
    dialogLibraries.dialog.push_back(f.libraries);
  }
  for (const Variant& variant : variants) {
    // dialog has no variants, so its samples are taken once and copied in beside those of each
    // program variant.
    Samples peak = dialogPeak, libraries = dialogLibraries;
    for (int run = 0; run < options_.runs; ++run) {
      // The temporary session lives until the end of this whole statement, so the process is still
      // there while footprintOf() reads its files.
      Footprint f = footprintOf(programAtMenu(MAIN_TERM, variant.options)->pid());
      peak.program.push_back(f.peakMiB);
      libraries.program.push_back(f.libraries);
    }
    row("peak RSS at the main menu" + variant.label + ", MiB", peak, 1, "<= 2x dialog");
    row("shared libraries at the main menu" + variant.label, libraries, 0, "reported");
  }
}

void TerminalBench::bytes(const std::string& term) {
  Samples echo, backspace, menuChange, mainMenu;
  for (int run = 0; run < options_.runs; ++run) {
    {
      PseudoTerminal program(programCommand(term));
      program.settle(QUIET);
      // The first key replaces the month the field starts with; the next
      // one is a plain echo, as the first is in dialog's empty field.
      step(program, "M");
      echo.program.push_back(static_cast<double>(step(program, "a").size()));
      backspace.program.push_back(static_cast<double>(step(program, BACKSPACE).size()));
      // Completes the date except for the last Enter. The next line sends that alone, so its
      // output is the main menu's paint without any echoed digits.
      step(program, "ar\r05\r1994");
      mainMenu.program.push_back(static_cast<double>(step(program, "\r").size()));
      menuChange.program.push_back(static_cast<double>(step(program, "1").size()));
    }
    if (!haveDialog()) continue;
    {
      PseudoTerminal dialog(dialogCommand(term, {"--inputbox", "Month Abbrev", "8", "40"}));
      dialog.settle(QUIET);
      echo.dialog.push_back(static_cast<double>(step(dialog, "M").size()));
      // A second character, not counted, so that Backspace leaves an "M" behind just as it does in
      // the program's field.
      step(dialog, "a");
      backspace.dialog.push_back(static_cast<double>(step(dialog, BACKSPACE).size()));
    }
    PseudoTerminal dialog(dialogCommand(term, dialogMenu()));
    dialog.settle(QUIET);
    menuChange.dialog.push_back(static_cast<double>(step(dialog, cursorKeysOf(term).down).size()));
  }
  const std::string on = " (" + term + ")";
  row("bytes: one typed character" + on, echo, 0, "<= 17");
  row("bytes: one Backspace" + on, backspace, 0, "<= 20");
  row("bytes: to a sub-menu; dialog: next item" + on, menuChange, 0, "reported");
  // This row compares with the minimal paint and not with dialog, so it bypasses row(). A median
  // of 1200 bytes against a minimum of 1000 would print "1.20x".
  double program = median(mainMenu.program);
  printRow("bytes: main menu, to its minimal paint" + on, fixed(program, 0),
           "min. " + std::to_string(minimalMainMenu_),
           ratioText(program, static_cast<double>(minimalMainMenu_)), "<= 1.3x");
}

// From a sub-menu back to the main menu; dialog ends on Escape.
void TerminalBench::escape() {
  Samples latency;
  for (int run = 0; run < options_.runs; ++run) {
    auto program = programAtMenu(MAIN_TERM);
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
      step(*program, "1");
      std::string menu = step(*program, ESCAPE);
      // Without the main menu's title in the output, Escape did not lead back, and the following
      // "1" would go to the wrong screen. The run stops with the times it has.
      if (menu.find("Main Menu") == std::string::npos) break;
      times.push_back(millisecondsBetween(program->sentAt(), program->lastByteAt()));
    }
    // One median per run goes in, so the printed figure is a median of medians.
    latency.program.push_back(median(times));
    if (!haveDialog()) continue;
    PseudoTerminal dialog(dialogCommand(MAIN_TERM, dialogMenu()));
    dialog.settle(QUIET);
    // Escape ends dialog, so each session yields a single time, up to the last byte it wrote while
    // closing.
    step(dialog, ESCAPE);
    latency.dialog.push_back(millisecondsBetween(dialog.sentAt(), dialog.lastByteAt()));
  }
  row("Escape to the next screen, ms", latency, 1, "<= 30");
}

// Typing and rubbing out one character in a field, 200 keys.
void TerminalBench::keyToSettled() {
  Samples middle, worst;
  auto measure = [](PseudoTerminal& session, Samples& m, Samples& w, bool isProgram) {
    std::vector<double> times;
    for (int key = 0; key < 200; ++key) {
      // Even keys type "a" and odd ones erase it, so the field never grows and every pair starts
      // from the same screen.
      session.send(key % 2 ? BACKSPACE : "a");
      // A key that brought no output has no last byte of its own to time, so it is left out.
      if (session.settle(KEY_QUIET, milliseconds(2000)).empty()) continue;
      times.push_back(millisecondsBetween(session.sentAt(), session.lastByteAt()));
    }
    m.of(isProgram).push_back(median(times));
    // With all 200 times present the index is 0.99 * 199 + 0.5 = 197.51, cut to 197: the third
    // largest time, not the very worst.
    w.of(isProgram).push_back(percentile(times, 0.99));
  };
  for (int run = 0; run < options_.runs; ++run) {
    PseudoTerminal program(programCommand(MAIN_TERM));
    program.settle(QUIET);
    measure(program, middle, worst, true);
    if (!haveDialog()) continue;
    PseudoTerminal dialog(dialogCommand(MAIN_TERM, {"--inputbox", "Month Abbrev", "8", "40"}));
    dialog.settle(QUIET);
    measure(dialog, middle, worst, false);
  }
  row("key to settled screen, median of 200 keys, ms", middle, 2, "kept");
  row("key to settled screen, p99 of 200 keys, ms", worst, 2, "kept");
}

// From the main menu to a sub-menu (and back, untimed); dialog moves its
// highlight down and up with the keys its terminal description names.
void TerminalBench::menuChange() {
  // With 60 times, percentile() picks index 0.99 * 59 + 0.5 = 58.91, cut to 58. That is the second
  // largest, so one stray delay in a run does not decide the figure.
  constexpr int CHANGES = 60;
  Samples worst;
  const CursorKeys arrows = cursorKeysOf(MAIN_TERM);
  for (int run = 0; run < options_.runs; ++run) {
    auto program = programAtMenu(MAIN_TERM);
    std::vector<double> times;
    for (int change = 0; change < CHANGES; ++change) {
      // Goes through menu items 1, 2 and 4 in turn, 20 times each.
      program->send(std::string(1, "124"[change % 3]));
      if (program->settle(KEY_QUIET, milliseconds(2000)).empty()) break;
      times.push_back(millisecondsBetween(program->sentAt(), program->lastByteAt()));
      // Back to the main menu with the long QUIET, so that no late output of this step is counted
      // in the next change.
      step(*program, ESCAPE);
    }
    worst.program.push_back(percentile(times, 0.99));
    if (!haveDialog()) continue;
    PseudoTerminal dialog(dialogCommand(MAIN_TERM, dialogMenu()));
    dialog.settle(QUIET);
    times.clear();
    for (int change = 0; change < CHANGES; ++change) {
      // Down, then up: the highlight moves between the first two items and does not reach the end
      // of the list.
      dialog.send(change % 2 ? arrows.up : arrows.down);
      if (dialog.settle(KEY_QUIET, milliseconds(2000)).empty()) break;
      times.push_back(millisecondsBetween(dialog.sentAt(), dialog.lastByteAt()));
    }
    worst.dialog.push_back(percentile(times, 0.99));
  }
  row("key to settled screen at a menu change, p99, ms", worst, 2, "<= 5");
}

// Every waiting program is watched over the same window.
void TerminalBench::idle() {
  struct Watched {
    std::string kind;
    bool isProgram;
    std::unique_ptr<PseudoTerminal> session;
    pty::ProcessUsage before;
  };
  // Holds every session open until the figures are read. With 3 runs and dialog present that is 3
  // * 3 + 3 * 3 = 18 waiting processes.
  std::vector<Watched> watched;
  for (int run = 0; run < options_.runs; ++run) {
    auto field = std::make_unique<PseudoTerminal>(programCommand(MAIN_TERM));
    field->settle(QUIET);
    watched.push_back({"in a field", true, std::move(field), {}});
    watched.push_back({"at a menu", true, programAtMenu(MAIN_TERM), {}});
    watched.push_back({"at the printer-ready prompt", true, programAtPrinterPrompt(MAIN_TERM), {}});
    if (!haveDialog()) continue;
    const std::vector<std::pair<std::string, std::vector<std::string>>> dialogs = {
        {"in a field", {"--inputbox", "Month Abbrev", "8", "40"}},
        {"at a menu", dialogMenu()},
        {"at the printer-ready prompt",
         {"--msgbox", "Please make sure that the printer is ready.", "8", "50"}}};
    for (const auto& [kind, arguments] : dialogs) {
      auto session = std::make_unique<PseudoTerminal>(dialogCommand(MAIN_TERM, arguments));
      session->settle(QUIET);
      watched.push_back({kind, false, std::move(session), {}});
    }
  }
  // The first reading comes after all sessions have settled, so start-up and painting are not
  // counted as idle use. One sleep then serves them all, and the time needed does not grow with
  // the number of runs.
  for (Watched& w : watched) w.before = pty::usageOf(w.session->pid());
  std::this_thread::sleep_for(std::chrono::seconds(options_.idleSeconds));
  for (const char* kind : {"at a menu", "in a field", "at the printer-ready prompt"}) {
    Samples ticks, wakeUps;
    for (Watched& w : watched) {
      if (w.kind != kind) continue;
      pty::ProcessUsage after = pty::usageOf(w.session->pid());
      // The counters run from the start of the process, so the difference is what was used while
      // waiting.
      ticks.of(w.isProgram).push_back(static_cast<double>(after.ticks - w.before.ticks));
      wakeUps.of(w.isProgram).push_back(static_cast<double>(after.wakeUps - w.before.wakeUps));
    }
    const std::string over = "idle " + std::to_string(options_.idleSeconds) + " s " + kind;
    row(over + ", CPU ticks", ticks, 0, "0");
    row(over + ", wake-ups", wakeUps, 0, "0");
  }
}

void TerminalBench::printing() {
  printToFile(work_ + "/printout", "printing a 36-page class to a file, pages/s", false);
  // PDF only where the program offers it.
  PseudoTerminal help(programCommand(MAIN_TERM, {"--help"}));
  // The help text is the test: the PDF row appears when it mentions "pdf:", and is otherwise left
  // out of the table.
  if (help.settle(QUIET).find("pdf:") != std::string::npos)
    printToFile(work_ + "/pdf", "printing a 36-page class to PDF, pages/s", true);
}

void TerminalBench::printToFile(const std::string& destination, const std::string& label,
                                bool pdf) {
  Samples speed;
  bool allPages = true;
  for (int run = 0; run < options_.runs; ++run) {
    // Each run prints to a new name, such as "printout0" and "printout1", so the page check below
    // sees the pages of that run alone.
    std::string target = destination + std::to_string(run);
    std::string option = pdf ? "pdf:" + target : target;
    PseudoTerminal program(programCommand(MAIN_TERM, {"--printer", option}));
    program.settle(QUIET);
    step(program, DATE_KEYS);
    for (const char* keys : {"4", "1", "1"}) step(program, keys);
    program.send("2");
    program.readUntil("Please make sure", milliseconds(5000));
    program.settle(QUIET);
    program.send(" ");
    // Timing starts with the key that answers the prompt, which leaves out start-up and the way
    // through the menus.
    Clock::time_point start = program.sentAt();
    // The menu that returns after printing marks the end. If it has not come within 300 seconds,
    // the remaining runs are dropped and the row says "failed".
    if (!program.readUntil("Return to Previous Menu", milliseconds(300000))) {
      allPages = false;
      break;
    }
    program.settle(QUIET);
    // Pages per second, one page to a student: 36 pages in 450 ms give 36 * 1000 / 450 = 80.
    speed.program.push_back(STUDENTS * 1000.0 / millisecondsBetween(start, program.lastByteAt()));
    if (pdf) {
      // For PDF the target is a directory, and the check is that it holds something; the pages are
      // not counted.
      allPages = allPages && std::filesystem::is_directory(target) &&
                 !std::filesystem::is_empty(target);
    } else {
      std::ifstream file(target, std::ios::binary);
      // The extra parentheses around the first iterator keep this from being read as a function
      // declaration.
      std::string printed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      // Each page ends with a form feed, so a complete printout has exactly as many as there are
      // students, 36.
      allPages = allPages && std::count(printed.begin(), printed.end(), '\f') == STUDENTS;
    }
  }
  // One incomplete run discards the speeds of the others too, since a fast but partial printout
  // would mislead.
  if (!allPages) {
    printRow(label, "failed", "-", "-", "reported");
    return;
  }
  row(label, speed, 0, "reported");
}

}  // namespace

}  // namespace mrv::bench

// Exits with 2 for a missing program argument and 1 when the data directory cannot be prepared.
// Otherwise it exits with 0, whatever the figures are.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: merivane_bench_terminal PROGRAM [DIALOG] [RUNS] [IDLE_SECONDS]\n");
    return 2;
  }
  mrv::bench::Options options;
  // The programs start in their own directories.
  options.program = std::filesystem::absolute(argv[1]).string();
  // An empty DIALOG argument leaves dialog out while still allowing RUNS and IDLE_SECONDS to be
  // given after it.
  if (argc > 2 && *argv[2]) options.dialog = std::filesystem::absolute(argv[2]).string();
  // atoi gives 0 for text that is no number, and max raises that, like any negative value, to 1.
  if (argc > 3) options.runs = std::max(1, std::atoi(argv[3]));
  if (argc > 4) options.idleSeconds = std::max(1, std::atoi(argv[4]));
  mrv::bench::TerminalBench bench(options);
  if (!bench.prepare()) {
    std::fprintf(stderr, "merivane_bench_terminal: cannot make the data directory\n");
    return 1;
  }
  mrv::bench::printHeader();
  bench.run();
  return 0;
}
