// Feeds arbitrary bytes to the program as one of its data files and drives
// the screens with arbitrary keys, looking for crashes, hangs and undefined
// behaviour (run it under the address and undefined-behaviour sanitizers).
//
// Input: byte 0 picks the file that receives the bytes, byte 1 the number of
// keys that follow, each key byte picks one key of a small alphabet, and the
// rest is the file. The other files on the disk hold a small healthy school.
// After the keys, a fixed tail of keys that backs out of any screen must reach
// the main menu and end the program: a screen that keeps the user from it is
// reported as stuck. A screen that gives up on a damaged file must not have
// written anything, and every file the program wrote must hold its layout.
//
// FUZZ_KIND chooses the kind of file: 0 settings, 1 class, 2 report.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_table.h"
#include "deletion/erasing.h"
#include "shell/program_stop.h"
#include "shell/screen_loop.h"
#include "storage/file_names.h"
#include "storage/record_syntax.h"
#include "testing/data_file_layouts.h"
#include "testing/test_rig.h"

#ifndef FUZZ_KIND
#define FUZZ_KIND 0
#endif

namespace mrv {
namespace {

std::vector<std::string> settingsLines() {
  return layouts::settingsRecords(layouts::schoolSettings("Hill School", "Ms Grey", "Comment "));
}

// Students with status "A" have comments 1, 3 and 28, grades in two slots
// and an additional comment.
std::vector<std::string> reportLines(const std::string& date, const std::string& classLine,
                                     const std::vector<std::string>& students,
                                     const std::vector<std::string>& statuses) {
  std::vector<std::string> lines =
      layouts::reportHeadRecords(date, layouts::schoolSettings("Hill School", "Ms Grey", "Comment "));
  lines.push_back(classLine);
  lines.push_back(std::to_string(students.size()));
  for (size_t i = 0; i < students.size(); ++i)
    lines = layouts::operator+(
        std::move(lines),
        layouts::studentRecords(students[i], statuses[i], layouts::marksOf({1, 3, 28}),
                                {layouts::gradeRecord({"90", "80"}), layouts::gradeRecord({"70"})},
                                "Good term", ""));
  return lines;
}

const std::string CLASS1_HEADING = "\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0";
const std::string CLASS2_HEADING = "\"Art\",\"GRADES\",\"\",\"\",100,0,0";

void putHealthySchool(MemoryDisk& disk) {
  disk.put("mrv3.dat", fileOf(settingsLines()));
  disk.put("class1", fileOf({CLASS1_HEADING, "3", "\"Ann\"", "\"Bo, Jr\"", "\"Cy\""}));
  disk.put("class2", fileOf({CLASS2_HEADING + ",2", "\"Di\"", "\"Ed\""}));
  disk.put("class1.R1", fileOf(reportLines("Jan 4,1994", CLASS1_HEADING, {"Ann", "Bo, Jr", "Cy"},
                                           {"A", "A", "R"})));
  disk.put("class1.R2", fileOf(reportLines("INC Jan 4,1994", CLASS1_HEADING,
                                           {"Ann", "Bo, Jr", "Cy"}, {"A", "", ""})));
  disk.put("class2.R1",
           fileOf(reportLines("Dec 1,1993", CLASS2_HEADING, {"Di", "Ed"}, {"R", "A"})));
}

std::string targetFile(unsigned char selector) {
  switch (FUZZ_KIND) {
    case 0: return "mrv3.dat";
    case 1: return "class" + std::to_string(1 + selector % 3);
    default: {
      const char* const names[] = {"class1.R1", "class1.R2", "class1.R3", "class2.R1"};
      return names[selector % 4];
    }
  }
}

Key keyOf(unsigned char byte) {
  static const Key alphabet[] = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
      keys::ESCAPE, keys::ENTER, keys::SPACE, "Y", "N", "A", "R", "S", "y", keys::BACKSPACE,
      keys::F10, "x", "Z", keys::UP, keys::DOWN, "*", "-", ".", "n", "a", "r", "s"};
  return alphabet[byte % (sizeof alphabet / sizeof alphabet[0])];
}

// Backs out of whatever screen the keys left: ESC leaves fields and menus,
// N refuses questions, Y agrees to cancelling, Enter answers prompts that
// wait for any key, and 9 leaves menus and ends the program from the main
// menu.
void pressWayOut(TestRig& rig) {
  const std::vector<Key> round{keys::ESCAPE, keys::ESCAPE, "N", keys::ESCAPE,
                               "Y",          keys::ENTER,  "9"};
  for (int i = 0; i < 20; ++i) rig.terminal.press(round);
}

// The items of a file the program wrote, in the order its layout gives
// them; a text that split into two items, or a number that does not read
// back, shows up as a file that does not match.
class LayoutCheck {
 public:
  explicit LayoutCheck(const std::string& bytes) : parser_(bytes) {}
  bool text(std::string* value = nullptr) {
    std::string read;
    if (!parser_.readString(&read)) return ok_ = false;
    if (value) *value = read;
    return ok_;
  }
  bool texts(int count) {
    for (int i = 0; i < count; ++i) text();
    return ok_;
  }
  bool number(float* value = nullptr) {
    float read = 0;
    if (!parser_.readNumber(&read)) return ok_ = false;
    if (value) *value = read;
    return ok_;
  }
  int count() {
    float value = 0;
    if (!number(&value) || value < 0 || value > MAX_STUDENTS || value != static_cast<int>(value))
      ok_ = false;
    return ok_ ? static_cast<int>(value) : 0;
  }
  bool ended() { return ok_ && parser_.atEnd(); }

 private:
  RecordParser parser_;
  bool ok_ = true;
};

bool classMatchesLayout(const std::string& bytes) {
  LayoutCheck file(bytes);
  std::string name;
  if (!file.text(&name)) return false;
  if (name == FREE_MARKER) return file.ended();
  file.texts(3);
  for (int c = 0; c < 3; ++c) file.number();
  file.texts(file.count());
  return file.ended();
}

bool reportMatchesLayout(const std::string& bytes) {
  LayoutCheck file(bytes);
  std::string date;
  if (!file.text(&date)) return false;
  if (date == FREE_MARKER) return file.ended();
  file.texts(7 + MAX_COMMENTS + 4);
  for (int c = 0; c < 3; ++c) file.number();
  int students = file.count();
  for (int i = 0; i < students; ++i) {
    std::string status;
    file.text();
    file.text(&status);
    if (status != "R" && !status.empty()) file.texts(1 + 3 * MAX_GRADES + 2);
  }
  return file.ended();
}

bool matchesLayout(const std::string& name, const std::string& bytes) {
  if (name == "mrv3.dat") {
    LayoutCheck file(bytes);
    file.texts(7 + MAX_COMMENTS);
    return file.ended();
  }
  if (name.find(".r") != std::string::npos) return reportMatchesLayout(bytes);
  return classMatchesLayout(bytes);
}

[[noreturn]] void fail(const char* what, const TestRig& rig) {
  std::fprintf(stderr, "FAULT: %s\n", what);
  const ScreenBuffer& screen = rig.terminal.lastShown();
  for (int row = 1; row <= SCREEN_ROWS; ++row)
    std::fprintf(stderr, "|%s|\n", screen.rowText(row).c_str());
  std::abort();
}

// Every screen of the table, run so that a screen that gives up on a
// damaged file is seen to have written nothing first.
const MemoryDisk* watchedDisk = nullptr;

template <size_t I>
ScreenId watchedScreen(Program& program) {
  const int writesBefore = watchedDisk->writes;
  try {
    return screenTable()[I](program);
  } catch (const DamagedFile& damage) {
    if (watchedDisk->writes != writesBefore) {
      std::fprintf(stderr, "FAULT: a screen wrote a file before giving up on %s\n",
                   damage.fileName.c_str());
      std::abort();
    }
    throw;
  }
}

template <size_t... I>
ScreenTable watchedTable(std::index_sequence<I...>) {
  ScreenTable table{};
  ((table[I] = screenTable()[I] != nullptr ? watchedScreen<I> : nullptr), ...);
  return table;
}

TestRig::Ended runWatched(TestRig& rig) {
  static const ScreenTable table = watchedTable(std::make_index_sequence<SCREEN_COUNT>());
  watchedDisk = &rig.disk;
  try {
    runScreens(rig.program, table, ScreenId::MainMenu);
  } catch (const ScriptEnded&) {
    return TestRig::Ended::ScriptRanOut;
  } catch (const ProgramStop& stop) {
    rig.exitStatus = stop.exitStatus;
    rig.stopMessage = stop.message;
    return TestRig::Ended::ProgramStopped;
  }
  return TestRig::Ended::ProgramEnded;
}

void runOne(const unsigned char* data, size_t size) {
  if (size < 2) return;
  TestRig rig;
  putHealthySchool(rig.disk);
  const std::string name = targetFile(data[0]);
  size_t keyCount = data[1];
  size_t at = 2;
  for (; at < size && keyCount > 0; ++at, --keyCount) rig.press(keyOf(data[at]));
  rig.disk.put(name, std::string(reinterpret_cast<const char*>(data + at), size - at));
  // To see where a seed's keys lead: MERIVANE_FUZZ_SHOW=1 shows the screen
  // as the keys leave it.
  const bool show = std::getenv("MERIVANE_FUZZ_SHOW") != nullptr;
  if (!show) pressWayOut(rig);

  std::map<std::string, std::string> before;
  for (const std::string& file : rig.disk.fileNames()) before[lowerCase(file)] = rig.file(file);
  rig.disk.writeAttempts.clear();
  TestRig::Ended ended = runWatched(rig);
  if (show) {
    const ScreenBuffer& screen = rig.terminal.lastShown();
    for (int row = 1; row <= SCREEN_ROWS; ++row)
      std::fprintf(stderr, "|%s|\n", screen.rowText(row).c_str());
    std::fprintf(stderr, "printed %zu bytes, %d beeps\n", rig.printerPort.output.size(),
                 rig.beeps());
    return;
  }
  if (ended == TestRig::Ended::ProgramStopped) {
    // Only a settings file that cannot be read may end the program.
    if (FUZZ_KIND != 0 || rig.exitStatus != 1 ||
        rig.stopMessage.find("mrv3.dat") == std::string::npos)
      fail("the program stopped", rig);
    return;
  }
  if (ended == TestRig::Ended::ScriptRanOut) fail("stuck: the way out did not end the program", rig);
  for (const std::string& written : rig.disk.writeAttempts) {
    // Copies made for the archive are checked below, where they end up;
    // the markers of erasing all and of deleting a class are no data files
    // and are gone once the erasing is done.
    if (written.rfind("archive/", 0) == 0) continue;
    if (written == ERASING_MARKER || written == DELETING_MARKER) {
      if (rig.disk.exists(written)) fail("a marker of erasing stayed", rig);
      continue;
    }
    if (!matchesLayout(lowerCase(written), rig.file(written))) {
      std::fprintf(stderr, "%s:\n%s\n", written.c_str(), rig.file(written).c_str());
      fail("a file the program wrote does not match its layout", rig);
    }
  }
  // An archive holds each data file as it was before the run, byte for
  // byte, or as the program wrote it during the run.
  for (const std::string& file : rig.disk.fileNames()) {
    if (file.rfind("archive/", 0) != 0) continue;
    const std::string copied = lowerCase(file.substr(file.rfind('/') + 1));
    if (rig.file(file) != before[copied] && !matchesLayout(copied, rig.file(file))) {
      std::fprintf(stderr, "%s\n", file.c_str());
      fail("an archive copy is not the file it copies", rig);
    }
  }
}

}  // namespace
}  // namespace mrv

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  mrv::runOne(data, size);
  return 0;
}
