// Every screen that saves a data file meets a disk fault the same way: the
// disk message on row 25, the old file untouched while it waits, and after a
// key the same save again, whole.
#include <gtest/gtest.h>

#include "shell/error_trap.h"
#include "testing/data_file_layouts.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

using namespace layouts;

const std::string CLASS_LINE = classHeading("Math 7", {"Tests", "Homework", ""}, {60, 40, 0});

std::string settingsOf(const std::string& teacher) {
  return fileOf(settingsRecords(schoolSettings("Hill School", teacher, "Comment ")));
}

struct SaveCase {
  const char* why;
  std::string keys;      // from the main menu up to the save
  std::string file;      // the file the save replaces
  std::string expected;  // its bytes after the save
  int titleRow;          // where the screen after the save shows its title
  std::string title;
};

const SaveCase CASES[] = {
    {"leaving the set-up menu writes the settings", "11Ms Brown\r9", "mrv3.dat",
     settingsOf("Ms Brown"), 7, "Main Menu"},
    {"leaving the class editing menu writes the class", "2213Tom\r\r\x1b", "class1",
     fileOf(classRecords(CLASS_LINE, {"Ann Lee", "Tom"})), 9, "Class Assignments"},
    {"S on the entry screen writes the set as incomplete", "311s", "class1.R1",
     fileOf(reportHeadRecords("INC Jan 5,1994", schoolSettings("Hill School", "Ms Grey", "Comment ")) +
            Records{CLASS_LINE} + Records{"1"} + studentRecords("Ann Lee", "", "", {}, "", "")),
     7, "Create Progress Reports"},
};

struct SchoolRig : TestRig {
  SchoolRig() {
    disk.put("mrv3.dat", settingsOf("Ms Grey"));
    disk.put("class1", fileOf(classRecords(CLASS_LINE, {"Ann Lee"})));
  }
};

TEST(SaveAfterADiskFault, WaitsWithTheOldFileThenWritesTheSameSaveAfterAKey) {
  for (const SaveCase& c : CASES) {
    SchoolRig waiting;
    const std::string before = waiting.file(c.file);
    waiting.disk.failNextWrites(errors::DISK_FULL);
    waiting.type(c.keys);
    waiting.run(ScreenId::MainMenu);
    EXPECT_EQ(waiting.text(25, 1, static_cast<int>(DISK_MESSAGE.size())), DISK_MESSAGE) << c.why;
    EXPECT_EQ(waiting.file(c.file), before) << c.why;

    SchoolRig retried;
    retried.disk.failNextWrites(errors::DISK_FULL);
    retried.type(c.keys + "k");
    retried.run(ScreenId::MainMenu);
    EXPECT_EQ(retried.file(c.file), c.expected) << c.why;
    EXPECT_NE(c.expected, before) << c.why;
    EXPECT_EQ(retried.text(c.titleRow, 20, static_cast<int>(c.title.size())), c.title) << c.why;
  }
}

}  // namespace
}  // namespace mrv
