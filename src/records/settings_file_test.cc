/*
 * Saves settings to the rig's disk and compares the file's whole text, then loads it back.
 * Together the tests fix the order of the fields, the quoting and the line count.
 */
#include "records/settings_file.h"

#include <gtest/gtest.h>

#include "testing/records_rig.h"

namespace mrv {
namespace {

TEST(SettingsFile, WritesTwentyNineLinesSchoolBeforeTeacher) {
  RecordsRig rig;
  SettingsRecord settings;
  settings.schoolName = "Hill School, East";
  settings.teacherName = "Ms Grey";
  // Only entries 1 to 3 are written; the empty middle one must still hold its place, or "three"
  // would move up a field.
  settings.textLines = {"", "one", "", "three"};
  settings.academicYear = "1993-94";
  settings.telephone = "555-1234";
  for (int i = 1; i <= 28; ++i) settings.comments[i] = "comment " + std::to_string(i);
  saveSettings(rig.files, settings);
  std::vector<std::string> lines{
      "\"Hill School, East\",\"Ms Grey\",\"one\",\"\",\"three\",\"1993-94\",\"555-1234\""};
  for (int i = 1; i <= 28; ++i) lines.push_back("\"comment " + std::to_string(i) + "\"");
  EXPECT_EQ(rig.file("mrv3.dat"), fileOf(lines));

  // A fresh record, so the values compared below can only come from the file.
  SettingsRecord loaded;
  loadSettings(rig.files, loaded);
  EXPECT_EQ(loaded.schoolName, settings.schoolName);
  EXPECT_EQ(loaded.teacherName, settings.teacherName);
  EXPECT_EQ(loaded.textLines, settings.textLines);
  EXPECT_EQ(loaded.comments, settings.comments);
  EXPECT_EQ(loaded.telephone, "555-1234");
}

TEST(SettingsFile, AllEmptyLoadsAndSavesBackUnchanged) {
  RecordsRig rig;
  std::vector<std::string> lines{"\"\",\"\",\"\",\"\",\"\",\"\",\"\""};
  for (int i = 1; i <= 28; ++i) lines.push_back("\"\"");
  rig.disk.put("mrv3.dat", fileOf(lines));
  SettingsRecord settings;
  // The file holds an empty teacher name, which must replace this one rather than be taken for a
  // missing value.
  settings.teacherName = "stale";
  loadSettings(rig.files, settings);
  EXPECT_EQ(settings.teacherName, "");
  saveSettings(rig.files, settings);
  EXPECT_EQ(rig.file("mrv3.dat"), fileOf(lines));
}

}  // namespace
}  // namespace mrv
