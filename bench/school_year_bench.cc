// A school year through the scripted console, in this process: five
// classes of 36 students with three categories, eight report sets each
// entered in full, then every class and summary printed. Reports the
// processor time per student report and the peak memory.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_table.h"
#include "school_keys.h"
#include "testing/test_rig.h"

namespace mrv::bench {

namespace {

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Year {
  double entrySeconds = 0;
  double printSeconds = 0;
  int pages = 0;
  int completeSets = 0;
};

// Runs from the main menu until the keys are used up; false if the program
// ended or stopped on the way (the keys went astray).
bool runKeys(TestRig& rig, const std::string& keys) {
  rig.type(keys);
  return rig.run(ScreenId::MainMenu) == TestRig::Ended::ScriptRanOut &&
         rig.text(7, 20, 9) == "Main Menu";
}

bool runYear(Year* year) {
  TestRig rig;
  // Pages are counted and dropped as they go out, so that the year's
  // printout does not count as the program's memory.
  rig.printerPort.afterSend = [&] {
    for (char c : rig.printerPort.output) year->pages += c == '\f';
    rig.printerPort.output.clear();
  };
  std::string entry;
  for (int slot = 1; slot <= CLASSES; ++slot) entry += newClassKeys(slot, STUDENTS);
  for (int slot = 1; slot <= CLASSES; ++slot)
    for (int set = 1; set <= SETS; ++set) entry += fullReportSetKeys(slot, STUDENTS);
  std::string printing;
  for (int slot = 1; slot <= CLASSES; ++slot) printing += printClassKeys(slot, SETS);

  double start = cpuSeconds();
  if (!runKeys(rig, entry)) return false;
  double entered = cpuSeconds();
  if (!runKeys(rig, printing)) return false;
  year->entrySeconds = entered - start;
  year->printSeconds = cpuSeconds() - entered;
  for (int slot = 1; slot <= CLASSES; ++slot)
    for (int set = 1; set <= SETS; ++set) {
      std::string file = rig.file("class" + std::to_string(slot) + ".R" + std::to_string(set));
      year->completeSets += file.size() > 1000 && file.rfind("\"INC", 0) != 0;
    }
  return true;
}

}  // namespace

}  // namespace mrv::bench

int main(int argc, char** argv) {
  using namespace mrv::bench;
  int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  std::vector<double> entry, printing;
  constexpr int REPORTS = CLASSES * SETS * STUDENTS;
  int pages = 0, completeSets = 0;
  for (int run = 0; run < runs; ++run) {
    Year year;
    if (!runYear(&year)) {
      printRow("school year (in process)", "keys went astray", "-", "-", "-");
      return 0;
    }
    entry.push_back(year.entrySeconds * 1e3 / REPORTS);
    printing.push_back(year.printSeconds * 1e3 / REPORTS);
    pages = year.pages;
    completeSets = year.completeSets;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  printRow("school year: sets complete / pages (reports and summaries)",
           std::to_string(completeSets) + " / " + std::to_string(pages), "-", "-",
           std::to_string(CLASSES * SETS) + " / " + std::to_string(REPORTS + CLASSES * SETS));
  printRow("school year: CPU per student report entered, ms", fixed(median(entry), 3), "-", "-",
           "reported");
  printRow("school year: CPU per student report printed, ms", fixed(median(printing), 3), "-",
           "-", "reported");
  printRow("school year: peak memory, MiB", fixed(static_cast<double>(usage.ru_maxrss) / 1024, 1),
           "-", "-", "reported");
  return 0;
}
