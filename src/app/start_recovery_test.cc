#include "app/start_recovery.h"

#include <gtest/gtest.h>

#include "deletion/erasing.h"
#include "storage/file_names.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

const std::string FREE_MARKER_FILE = "\"UNASSIGNED\"\r\n\x1a";

// Stopped at a disk fault on class3.R4 (the script ends at the trap's wait
// for a key), as a kill would stop it: classes 1 and 2 are free, class 3's
// reports and classes 4 and 5 are not.
MemoryDisk cutShort() {
  TestRig rig;
  for (int c = 1; c <= 5; ++c) {
    const std::string name = "\"Class " + std::to_string(c) + "\"";
    rig.disk.put(classFileName(c), fileOf({name + ",\"\",\"\",\"\",0,0,0,0"}));
    rig.disk.put(reportFileName(c, 4), "old report");
  }
  rig.disk.failNextWriteOf("class3.R4", errors::DISK_NOT_READY);
  rig.type("y");
  rig.run(ScreenId::DeleteAllData);
  EXPECT_TRUE(rig.disk.exists(ERASING_MARKER));
  EXPECT_EQ(rig.file("class3.R4"), "old report");
  return rig.disk;
}

TEST(FinishInterruptedErasing, AStartFinishesItBeforeTheTitleAndSaysSo) {
  TestRig rig;
  rig.disk = cutShort();
  const std::string settings = rig.file("mrv3.dat");
  ASSERT_EQ(rig.runFromStart(), TestRig::Ended::ScriptRanOut);
  // The title screen waits for the month, with the notice on row 25.
  EXPECT_EQ(rig.text(16, 14, 24), "Please enter Todays Date");
  EXPECT_EQ(rig.row(25), ERASING_FINISHED_NOTICE +
                             std::string(80 - ERASING_FINISHED_NOTICE.size(), ' '));
  EXPECT_EQ(rig.colourAt(25, 2), 7);
  for (const std::string& name : dataFileNames())
    if (name != SETTINGS_FILE) {
      EXPECT_EQ(rig.file(name), FREE_MARKER_FILE) << name;
    }
  EXPECT_EQ(rig.file("mrv3.dat"), settings);
  EXPECT_FALSE(rig.disk.exists(ERASING_MARKER));
  // It archived nothing more: the copy before the marker is the only one.
  EXPECT_EQ(rig.disk.folders("archive").size(), 1u);

  // The next start is an ordinary one.
  rig.typeDate();
  rig.type("9");
  ASSERT_EQ(rig.runFromStart(), TestRig::Ended::ProgramEnded);
  TestRig plain;
  plain.disk = rig.disk;
  ASSERT_EQ(plain.runFromStart(), TestRig::Ended::ScriptRanOut);
  EXPECT_EQ(plain.row(25), std::string(80, ' '));
}

TEST(FinishInterruptedErasing, WithoutAMarkerNothingIsWritten) {
  TestRig rig;
  rig.disk.put("class2", fileOf({"\"Science\",3"}));
  const int writes = rig.disk.writes;
  ASSERT_EQ(rig.runFromStart(), TestRig::Ended::ScriptRanOut);
  EXPECT_EQ(rig.disk.writes, writes);
  EXPECT_EQ(rig.file("class2"), fileOf({"\"Science\",3"}));
  EXPECT_EQ(rig.row(25), std::string(80, ' '));
}

}  // namespace
}  // namespace mrv
