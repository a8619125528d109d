#include "deletion/delete_one_screens.h"

#include <gtest/gtest.h>

#include "deletion/single_deletion.h"
#include "storage/file_names.h"
#include "testing/print_test_fixture.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

const std::string FREE_FILE = "\"UNASSIGNED\"\r\n\x1a";

using Files = std::map<std::string, std::string>;

// Class 1 of three students with two sets: set 1 complete (A, R, A), set 2
// incomplete (A, R, not yet). Class 3 has one set.
struct SchoolRig : TestRig {
  SchoolRig() {
    disk.put("class1", fileOf({"\"Math 7\",\"GRADES\",\"\",\"\",100,0,0,3", "\"Al\"", "\"Bo\"",
                               "\"Cy\""}));
    disk.put("class3", fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Di\""}));
    FixtureSet set;
    set.className = "Math 7";
    set.date = "Jan 5,1994";
    set.students = {{.name = "Al"}, {.name = "Bo", .status = "R"}, {.name = "Cy"}};
    disk.put("class1.R1", reportFileBytes(set));
    set.date = "INC Jan 5,1994";
    set.students[2].status = "";
    disk.put("class1.R2", reportFileBytes(set));
    set.className = "Art";
    set.date = "Feb 1,1994";
    set.students = {{.name = "Di"}};
    disk.put("class3.R1", reportFileBytes(set));
    before = dataFiles();
  }
  Files dataFiles() const {
    Files files;
    for (const std::string& name : dataFileNames()) files[name] = file(name);
    return files;
  }
  // The one archive holds every data file as it was.
  void expectOneWholeArchive() {
    const std::vector<std::string> archives = disk.folders("archive");
    ASSERT_EQ(archives.size(), 1u);
    for (const auto& [name, bytes] : before)
      EXPECT_EQ(file("archive/" + archives[0] + "/" + name), bytes) << name;
    const std::string notice = deletionUndoNotice(archives[0]);
    EXPECT_EQ(notice, "Restoring archive/" + archives[0] +
                          " (merivane restore) undoes this deletion");
    EXPECT_EQ(row(25), notice + std::string(80 - notice.size(), ' '));
  }
  Files before;
};

// Wherever sets are listed, each is told apart by what it holds: the
// students with a report for a complete set, those done of all for an
// incomplete one, nothing for a free slot.
TEST(SetLists, ShowWhatEachSetHoldsAtColumn45) {
  const struct Case {
    const char* list;
    ScreenId first;
    const char* keys;
  } cases[] = {
      {"continue", ScreenId::CreateProgressReports, "12"},
      {"delete", ScreenId::CreateProgressReports, "13"},
      {"print", ScreenId::PrintClass, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    SchoolRig rig;
    rig.type(c.keys);
    rig.run(c.first);
    EXPECT_EQ(rig.text(11, 22, 33), " 1 . Jan 5,1994        2 reports ");
    EXPECT_EQ(rig.text(11, 45, 10), "2 reports ");
    EXPECT_EQ(rig.text(12, 27, 28), "INC Jan 5,1994    2 of 3    ");
    EXPECT_EQ(rig.text(13, 27, 40), "UNASSIGNED" + std::string(30, ' '));
    EXPECT_EQ(rig.colourAt(11, 45), 7);
  }
}

TEST(DeleteReportSet, ASetIsFreedAloneAfterAQuestionAndACopy) {
  SchoolRig rig;
  rig.type("13");  // class 1, Delete a Set of Reports
  rig.type("3");  // free: refused (a beep drops what was typed ahead)
  rig.run(ScreenId::CreateProgressReports);
  EXPECT_EQ(rig.text(24, 25, 20), "Report is unassigned");
  rig.type("2n");  // asked, and no
  rig.run(ScreenId::DeleteReportSet);
  EXPECT_EQ(rig.text(9, 20, 23), "Delete a set of reports");
  EXPECT_EQ(rig.text(24, 25, 55), std::string(55, ' '));
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_EQ(rig.dataFiles(), rig.before);
  EXPECT_TRUE(rig.disk.folders("archive").empty());

  rig.type("2");
  rig.run(ScreenId::DeleteReportSet);
  EXPECT_EQ(rig.text(24, 25, 30), "Delete report set 2? (Y/N)    ");
  EXPECT_EQ(rig.terminal.lastShown().cursorColumn, 52);
  rig.type("2xy");
  rig.run(ScreenId::DeleteReportSet);
  EXPECT_EQ(rig.beeps(), 2);
  Files expected = rig.before;
  expected["class1.R2"] = FREE_FILE;
  EXPECT_EQ(rig.dataFiles(), expected);
  rig.expectOneWholeArchive();
  EXPECT_EQ(rig.text(12, 27, 10), "UNASSIGNED");  // the list drawn again
}

TEST(DeleteClass, AClassAndItsEightReportFilesAreFreedAfterAQuestionAndACopy) {
  SchoolRig rig;
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.text(14, 23, 17), "4. Delete a Class");
  rig.type("4");  // class menu: Delete a Class
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.text(7, 20, 14), "Delete a Class");
  rig.type("2");  // free: refused
  rig.run(ScreenId::DeleteClass);
  EXPECT_EQ(rig.text(24, 25, 19), "Class is unassigned");
  rig.type("1");
  rig.run(ScreenId::DeleteClass);
  EXPECT_EQ(rig.text(7, 20, 14), "Delete a Class");
  EXPECT_EQ(rig.text(24, 25, 50), "Class 1 holds 2 report sets. Delete it? (Y/N)     ");
  EXPECT_EQ(rig.beeps(), 1);
  rig.type("1");
  rig.press(keys::ESCAPE);  // a no
  rig.type("3Y");
  rig.run(ScreenId::DeleteClass);
  Files expected = rig.before;
  expected["class3"] = FREE_FILE;
  for (int r = 1; r <= 8; ++r) expected[reportFileName(3, r)] = FREE_FILE;
  EXPECT_EQ(rig.dataFiles(), expected);
  EXPECT_FALSE(rig.disk.exists(DELETING_MARKER));
  rig.expectOneWholeArchive();
  EXPECT_EQ(rig.text(13, 27, 10), "UNASSIGNED");
}

// Stopped at a disk fault on class3.R4 (the script ends at the trap's wait
// for a key), as a kill would stop it: the marker names the nine files, and
// finishing frees exactly those, the class file last.
TEST(DeleteClass, ADeletionCutShortIsFinishedFromItsMarker) {
  SchoolRig rig;
  rig.disk.put("class3.R4", "old report");
  rig.disk.failNextWriteOf("class3.R4", errors::DISK_NOT_READY);
  rig.type("43y");
  rig.run(ScreenId::ClassMenu);
  ASSERT_TRUE(rig.disk.exists(DELETING_MARKER));
  EXPECT_EQ(rig.file("class3.R4"), "old report");
  EXPECT_EQ(rig.file("class3.R1"), FREE_FILE);
  EXPECT_NE(rig.file("class3"), FREE_FILE);
  std::vector<std::string> named;
  for (int r = 1; r <= 8; ++r) named.push_back(reportFileName(3, r));
  named.push_back("class3");
  EXPECT_EQ(filesLeftToDelete(rig.files), named);

  EXPECT_EQ(finishInterruptedDeletion(rig.files), "class 3");
  for (const std::string& name : named) EXPECT_EQ(rig.file(name), FREE_FILE) << name;
  EXPECT_EQ(rig.file("class1.R1"), rig.before["class1.R1"]);
  EXPECT_FALSE(rig.disk.exists(DELETING_MARKER));
  EXPECT_EQ(finishInterruptedDeletion(rig.files), "");
}

}  // namespace
}  // namespace mrv
