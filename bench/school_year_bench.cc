// A school year through the built program in a pseudo-terminal: every key
// a teacher types for the classes with their students and three
// categories, every report set entered in full, then every page of every
// set and its summary printed to a file. Each key waits until the program
// has read it and waits for the next, so that an Escape is never read
// together with the key after it. Reports the program's processor time per
// key from its own resource usage.
//
//   merivane_bench_school_year PROGRAM [CLASSES] [SETS]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_table.h"
#include "pty/pseudo_terminal.h"
#include "school_keys.h"

namespace mrv::bench {

namespace {

using pty::Clock;
using pty::milliseconds;

// These keys open the entering phase, so the date is answered before the first class is begun;
// each \r ends one field.
const std::string DATE_KEYS = "Mar\r05\r1994\r";
const std::string END_PROGRAM = "9";

// A file that cannot be opened gives an empty string, so report() counts a missing set as not
// complete and a missing printout as 0 pages.
std::string contentsOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Processor time of a running process so far, in nanoseconds.
double cpuNanoseconds(pid_t pid) {
  // The first number in schedstat is the time spent on a processor, in nanoseconds. If it cannot
  // be read the result is 0. type() takes the difference of two readings.
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double onCpu = 0;
  schedstat >> onCpu;
  return onCpu;
}

// 2 s and 500000 us give 2.5.
double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// The defaults are the full year; main() clamps smaller requests so that slots and sets start at 1
// and stay one digit long, as the menu keys need.
struct Size {
  int classes = CLASSES;
  int sets = SETS;
};

// A stretch of keys and what it cost. type() fills in the two measurements while it sends the
// keys.
struct Phase {
  std::string name;
  std::string keys;
  double cpu = 0;  // nanoseconds
  std::vector<double> latencies;  // milliseconds, key to settled screen
};

// run() makes a scratch directory, installs the program's data there, types both phases into one
// session and ends the program; only then does report() read the files and the usage at exit.
class SchoolYear {
 public:
  SchoolYear(std::string program, Size size) : program_(std::move(program)), size_(size) {}
  ~SchoolYear() {
    // work_ stays empty until the directory has been made, so an early failure removes nothing.
    if (!work_.empty()) std::filesystem::remove_all(work_);
  }
  bool run();

 private:
  pty::Command command(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), program_);
    return {arguments, data_, {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}}};
  }
  bool type(pty::PseudoTerminal& session, Phase& phase);
  void report(const pty::PseudoTerminal& session, double wallSeconds) const;

  std::string program_;
  Size size_;
  std::string work_, data_, printout_;
  std::vector<Phase> phases_;
  size_t keysTyped_ = 0;
};

// Stops at the first key that does not settle; the phase then keeps the latencies so far and a cpu
// of 0.
bool SchoolYear::type(pty::PseudoTerminal& session, Phase& phase) {
  const double before = cpuNanoseconds(session.pid());
  for (char key : phase.keys) {
    if (!session.typeAndSettle(std::string(1, key))) return false;
    // Measured after typeAndSettle() returns, so the time it takes to notice that the program has
    // settled is included.
    phase.latencies.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - session.sentAt()).count());
    ++keysTyped_;
  }
  phase.cpu = cpuNanoseconds(session.pid()) - before;
  return true;
}

bool SchoolYear::run() {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/merivane-bench-year-XXXXXX";
  if (!mkdtemp(pattern)) return false;
  work_ = pattern;
  data_ = work_ + "/data";
  printout_ = work_ + "/printout";
  std::filesystem::create_directory(data_);
  {
    // The installation has to be finished before the measured session opens the same data; the
    // block also closes this terminal first.
    pty::PseudoTerminal init(command({"--init"}));
    if (init.waitExit(milliseconds(10000)) != 0) return false;
  }
  // Classes are created in ascending order because newClassKeys() counts on `slot` being the
  // lowest free one, and all of them exist before the first report set is entered.
  Phase entry{"entering", DATE_KEYS, 0, {}};
  for (int slot = 1; slot <= size_.classes; ++slot) entry.keys += newClassKeys(slot, STUDENTS);
  for (int slot = 1; slot <= size_.classes; ++slot)
    for (int set = 1; set <= size_.sets; ++set) entry.keys += fullReportSetKeys(slot, STUDENTS);
  Phase printing{"printing", "", 0, {}};
  for (int slot = 1; slot <= size_.classes; ++slot)
    printing.keys += printClassKeys(slot, size_.sets);
  // These are copies: type() fills the elements of phases_, which report() reads, and leaves entry
  // and printing as they are.
  phases_ = {entry, printing};

  // Started before the program is launched, so the wall time covers its start-up and its ending
  // too.
  const Clock::time_point start = Clock::now();
  pty::PseudoTerminal session(command({"--printer", printout_}));
  session.settle(milliseconds(150));
  for (Phase& phase : phases_) {
    if (!type(session, phase)) {
      std::fprintf(stderr, "merivane_bench_school_year: the program stopped taking keys %s\n",
                   phase.name.c_str());
      return false;
    }
  }
  // Sent without waiting to settle, since the program ends on it. It belongs to no phase, so
  // keysTyped_ is one more than the keys of both phases.
  session.send(END_PROGRAM);
  ++keysTyped_;
  // report() dereferences usageAtExit(), so it may be called only once the usage is there.
  if (session.waitExit(milliseconds(10000)) != 0 || !session.usageAtExit()) return false;
  report(session, std::chrono::duration<double>(Clock::now() - start).count());
  return true;
}

void SchoolYear::report(const pty::PseudoTerminal& session, double wallSeconds) const {
  // The full year has 5 * 8 * 36 = 1440 student reports.
  const int reports = size_.classes * size_.sets * STUDENTS;
  int completeSets = 0;
  for (int slot = 1; slot <= size_.classes; ++slot)
    for (int set = 1; set <= size_.sets; ++set) {
      std::string file =
          contentsOf(data_ + "/class" + std::to_string(slot) + ".R" + std::to_string(set));
      // Adds 1 for a file of more than 1000 bytes that does not begin with "INC, quotation mark
      // included.
      completeSets += file.size() > 1000 && file.rfind("\"INC", 0) != 0;
    }
  const std::string printed = contentsOf(printout_);
  // Each page is counted by its form feed.
  const auto pages = std::count(printed.begin(), printed.end(), '\f');
  // This usage spans the program's whole run, start-up and ending included, whereas the phase
  // figures cover only their own keys.
  const rusage& usage = *session.usageAtExit();
  const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  const double keys = static_cast<double>(keysTyped_);

  const std::string size = std::to_string(size_.classes) + " classes x " +
                           std::to_string(STUDENTS) + " x " + std::to_string(size_.sets) +
                           " sets";
  // The goal is one page per student report and one summary per set: 40 sets and 1440 + 40 = 1480
  // pages for the full year.
  printRow("school year (" + size + "): sets complete / pages",
           std::to_string(completeSets) + " / " + std::to_string(pages), "-", "-",
           std::to_string(size_.classes * size_.sets) + " / " +
               std::to_string(reports + size_.classes * size_.sets));
  printRow("school year: keys typed / per student report", std::to_string(keysTyped_) + " / " +
           fixed(keys / reports, 0), "-", "-", "reported");
  // Seconds become milliseconds before the division: 10 s over 200000 keys gives 0.0500.
  printRow("school year: CPU per key (program's rusage), ms", fixed(cpu * 1e3 / keys, 4), "-",
           "-", "<= 0.05");
  printRow("school year: of which in the kernel, ms", fixed(seconds(usage.ru_stime) * 1e3 / keys, 4),
           "-", "-", "reported");
  for (const Phase& phase : phases_) {
    // phase.cpu is in nanoseconds, hence the 1e6 to reach milliseconds.
    printRow("school year: CPU per key " + phase.name + ", ms",
             fixed(phase.cpu / 1e6 / static_cast<double>(phase.keys.size()), 4), "-", "-",
             "reported");
    printRow("school year: key to settled screen " + phase.name + ", p99 ms",
             fixed(percentile(phase.latencies, 0.99), 2), "-", "-", "reported");
  }
  // Linux gives ru_maxrss in KiB.
  printRow("school year: peak memory of the program, MiB",
           fixed(static_cast<double>(usage.ru_maxrss) / 1024, 1), "-", "-", "reported");
  printRow("school year: wall time, s", fixed(wallSeconds, 1), "-", "-", "reported");
}

}  // namespace

}  // namespace mrv::bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: merivane_bench_school_year PROGRAM [CLASSES] [SETS]\n");
    return 2;
  }
  mrv::bench::Size size;
  // Text that is not a number reads as 0 and becomes 1; 9 classes become 5.
  if (argc > 2) size.classes = std::clamp(std::atoi(argv[2]), 1, mrv::bench::CLASSES);
  if (argc > 3) size.sets = std::clamp(std::atoi(argv[3]), 1, mrv::bench::SETS);
  mrv::bench::SchoolYear year(std::filesystem::absolute(argv[1]).string(), size);
  if (!year.run()) {
    mrv::bench::printRow("school year", "keys went astray", "-", "-", "-");
    return 0;
  }
  return 0;
}
