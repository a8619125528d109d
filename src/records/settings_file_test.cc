#include "records/settings_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "setup/new_installation.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

TEST(SettingsFile, WritesTwentyNineLinesSchoolBeforeTeacher) {
  TestRig rig;
  SettingsRecord settings;
  settings.schoolName = "Hill School, East";
  settings.teacherName = "Ms Grey";
  settings.textLines = {"", "one", "", "three"};
  settings.academicYear = "1993-94";
  settings.telephone = "555-1234";
  for (int i = 1; i <= 28; ++i) settings.comments[i] = "comment " + std::to_string(i);
  saveSettings(rig.files, settings);
  std::vector<std::string> lines{
      "\"Hill School, East\",\"Ms Grey\",\"one\",\"\",\"three\",\"1993-94\",\"555-1234\""};
  for (int i = 1; i <= 28; ++i) lines.push_back("\"comment " + std::to_string(i) + "\"");
  EXPECT_EQ(rig.file("mrv3.dat"), fileOf(lines));

  SettingsRecord loaded;
  loadSettings(rig.files, loaded);
  EXPECT_EQ(loaded.schoolName, settings.schoolName);
  EXPECT_EQ(loaded.teacherName, settings.teacherName);
  EXPECT_EQ(loaded.textLines, settings.textLines);
  EXPECT_EQ(loaded.comments, settings.comments);
  EXPECT_EQ(loaded.telephone, "555-1234");
}

TEST(SettingsFile, AllEmptyLoadsAndSavesBackUnchanged) {
  TestRig rig;
  std::vector<std::string> lines{"\"\",\"\",\"\",\"\",\"\",\"\",\"\""};
  for (int i = 1; i <= 28; ++i) lines.push_back("\"\"");
  rig.disk.put("mrv3.dat", fileOf(lines));
  SettingsRecord settings;
  settings.teacherName = "stale";
  loadSettings(rig.files, settings);
  EXPECT_EQ(settings.teacherName, "");
  saveSettings(rig.files, settings);
  EXPECT_EQ(rig.file("mrv3.dat"), fileOf(lines));
}

TEST(NewInstallation, MakesAll46FilesWithFreeMarkers) {
  MemoryDisk disk;
  std::ostringstream messages;
  EXPECT_EQ(makeNewInstallation(disk, messages), 0);
  for (const std::string& name : dataFileNames()) EXPECT_TRUE(disk.exists(name)) << name;
  EXPECT_EQ(disk.contents("class1"), "\"UNASSIGNED\"\r\n\x1a");
  EXPECT_EQ(disk.contents("class5.R8").size(), 15u);
  EXPECT_EQ(disk.storedName("class3.r2"), "class3.R2");
  TestRig rig(false);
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
  EXPECT_NE(messages.str().find("error 61"), std::string::npos);
  EXPECT_EQ(disk.writes, 0);
}

}  // namespace
}  // namespace mrv
