/*
 * Runs makeNewInstallation on a disk held in memory and checks a complete installation, a refusal
 * and a failed write. The results are read from the disk's contents and write count, from the
 * message stream and through the settings loader.
 */
#include "setup/new_installation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "records/settings_file.h"
#include "storage/file_names.h"
#include "testing/records_rig.h"

namespace mrv {
namespace {

TEST(NewInstallation, MakesAll46FilesWithFreeMarkers) {
  MemoryDisk disk;
  std::ostringstream messages;
  EXPECT_EQ(makeNewInstallation(disk, messages), 0);
  for (const std::string& name : dataFileNames()) EXPECT_TRUE(disk.exists(name)) << name;
  // The quoted word takes 12 bytes, the line end 2 and the closing 0x1A 1: the 15 that the next
  // check expects.
  EXPECT_EQ(disk.contents("class1"), "\"UNASSIGNED\"\r\n\x1a");
  EXPECT_EQ(disk.contents("class5.R8").size(), 15u);
  EXPECT_EQ(disk.storedName("class3.r2"), "class3.R2");
  // Loads from a copy of the disk, so the settings are judged by what was stored.
  RecordsRig rig(false);
  rig.disk = disk;
  SettingsRecord settings;
  loadSettings(rig.files, settings);
  for (int i = 1; i <= 28; ++i) {
    EXPECT_FALSE(settings.comments[i].empty());
    EXPECT_LE(settings.comments[i].size(), 35u);
    EXPECT_EQ(settings.comments[i].find('"'), std::string::npos);
  }
  EXPECT_EQ(settings.teacherName, "");
}

TEST(NewInstallation, RefusesNamingTheFilesThatExistAndChangesNothing) {
  MemoryDisk disk;
  disk.put("CLASS2", "mine");
  disk.put("class4.R1", "also mine");
  std::ostringstream messages;
  EXPECT_NE(makeNewInstallation(disk, messages), 0);
  // The disk was given "CLASS2", yet the message says "class2": the lookup ignores case, and the
  // refusal prints the name from the list.
  EXPECT_NE(messages.str().find("class2"), std::string::npos);
  EXPECT_NE(messages.str().find("class4.R1"), std::string::npos);
  EXPECT_FALSE(disk.exists("mrv3.dat"));
  EXPECT_EQ(disk.contents("class2"), "mine");
  EXPECT_EQ(disk.writes, 0);
}

TEST(NewInstallation, AFailedWriteIsReportedWithAFailingStatus) {
  MemoryDisk disk;
  disk.failNextWrites(61);
  std::ostringstream messages;
  EXPECT_EQ(makeNewInstallation(disk, messages), 1);
  EXPECT_NE(messages.str().find("cannot write the data files: the disk is full\n"), std::string::npos);
  EXPECT_EQ(disk.writes, 0);
}

}  // namespace
}  // namespace mrv
