/*
 * Checks the class file functions against exact bytes on the rig's disk, in both directions: what
 * the writers produce, and what the loaders make of good, foreign, free and damaged files. The two
 * layout constants and threeStudents describe the same class, so a change to one has to be made in
 * the others.
 */
#include "records/class_files.h"

#include <gtest/gtest.h>

#include "testing/records_rig.h"

namespace mrv {
namespace {

// Loads into a fresh record, which stands in for the clearing that a caller must do.
ClassRecord loadedFrom(RecordsRig& rig, const std::string& bytes) {
  rig.disk.put("class2", bytes);
  ClassRecord record;
  EXPECT_TRUE(loadClassFile(rig.files, ClassSlot::of(2), record));
  return record;
}

// The comma in the first student's name shows that quoted commas do not split a field. Element 0
// of the category arrays is the unused place.
ClassRecord threeStudents() {
  ClassRecord record;
  record.className = "Science 7B";
  record.categoryName = {"", "TESTS", "LABS", ""};
  record.categoryWeight = {0, 60, 40, 0};
  record.studentCount = 3;
  record.studentName[1] = "Smith, John";
  record.studentName[2] = "Alice Mary";
  record.studentName[3] = "Bo";
  return record;
}

// Here the count 3 has a line to itself.
const std::string CREATION_LAYOUT = fileOf({"\"Science 7B\",\"TESTS\",\"LABS\",\"\",60,40,0", "3",
                                            "\"Smith, John\"", "\"Alice Mary\"", "\"Bo\""});
// Here the count is the eighth field of the first line; the names are the same.
const std::string SAVED_LAYOUT = fileOf({"\"Science 7B\",\"TESTS\",\"LABS\",\"\",60,40,0,3",
                                         "\"Smith, John\"", "\"Alice Mary\"", "\"Bo\""});

TEST(ClassFiles, WritesTheCreationLayoutAndReadsBothLayoutsAlike) {
  RecordsRig rig;
  writeNewClassFile(rig.files, ClassSlot::of(2), threeStudents());
  EXPECT_EQ(rig.file("class2"), CREATION_LAYOUT);

  for (const std::string& bytes : {CREATION_LAYOUT, SAVED_LAYOUT}) {
    ClassRecord record = loadedFrom(rig, bytes);
    ClassRecord expected = threeStudents();
    EXPECT_EQ(record.className, expected.className);
    EXPECT_EQ(record.categoryName, expected.categoryName);
    EXPECT_EQ(record.categoryWeight, expected.categoryWeight);
    EXPECT_EQ(record.studentCount, 3);
    EXPECT_EQ(record.studentName, expected.studentName);
  }
}

// Another editor's copy: a byte order mark, LF line ends, no byte 26,
// unquoted items, and a quote inside one of them.
TEST(ClassFiles, AFileFromAnotherEditorLoadsAndIsSavedInTheProgramsOwnForm) {
  RecordsRig rig;
  // The empty item between two commas is the third category name, which loads as an empty text.
  ClassRecord record = loadedFrom(
      rig, "\xEF\xBB\xBFScience 7B,TESTS,\"LABS\",,60,40,0\n3\n\"Smith, John\"\nAl \"Mo\"\nBo\n");
  EXPECT_EQ(record.studentName[2], "Al \"Mo\"");
  saveClassFile(rig.files, "class2", record);
  // Saving quotes the texts again and turns the inner double quotes into single ones, so the name
  // on disk differs from the one in memory.
  EXPECT_EQ(rig.file("class2"), fileOf({"\"Science 7B\",\"TESTS\",\"LABS\",\"\",60,40,0,3",
                                        "\"Smith, John\"", "\"Al 'Mo'\"", "\"Bo\""}));
}

TEST(ClassFiles, AClassWithNoStudentsHasCountZeroAndNoNameLines) {
  RecordsRig rig;
  ClassRecord empty;
  empty.className = "Art";
  empty.categoryName[1] = FIRST_CATEGORY;
  empty.categoryWeight[1] = 100;
  writeNewClassFile(rig.files, ClassSlot::of(4), empty);
  // The zero count is still written, on its own line.
  EXPECT_EQ(rig.file("class4"), fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0", "0"}));

  ClassRecord record;
  record.studentName[1] = "left over";  // a load fills from a cleared record
  clearClassRecord(record);
  ASSERT_TRUE(loadClassFile(rig.files, ClassSlot::of(4), record));
  EXPECT_EQ(record.studentCount, 0);
  // Covers the whole array, element 0 included, so a name surviving the clear would show.
  for (const std::string& name : record.studentName) EXPECT_EQ(name, "");
}

TEST(ClassFiles, SavingLeavesOutDeletedStudentsAndClosesTheGaps) {
  RecordsRig rig;
  ClassRecord record = threeStudents();
  record.studentCount = 6;
  for (int i = 1; i <= 6; ++i) record.studentName[i] = "Student " + std::to_string(i);
  // With students 2 and 5 of six deleted, four names remain, in their old order, and the count
  // written is 4, although the record still says 6.
  record.studentName[2] = DELETED_STUDENT;
  record.studentName[5] = DELETED_STUDENT;
  saveClassFile(rig.files, "class3", record);
  EXPECT_EQ(rig.file("class3"),
            fileOf({"\"Science 7B\",\"TESTS\",\"LABS\",\"\",60,40,0,4", "\"Student 1\"",
                    "\"Student 3\"", "\"Student 4\"", "\"Student 6\""}));
}

TEST(ClassFiles, AFreeSlotIsReportedAndItsFileIsFifteenBytes) {
  RecordsRig rig;
  writeNewClassFile(rig.files, ClassSlot::of(1), threeStudents());
  writeFreeClassSlot(rig.files, ClassSlot::of(1));
  // Twelve bytes for the quoted marker, two for the line end and one for byte 26 make fifteen.
  EXPECT_EQ(rig.file("class1"), std::string("\"UNASSIGNED\"\r\n\x1a"));
  EXPECT_EQ(readClassTitle(rig.files, ClassSlot::of(1)), "UNASSIGNED");

  ClassRecord record;
  EXPECT_FALSE(loadClassFile(rig.files, ClassSlot::of(1), record));
  // The marker is stored in the record even though the load returns false.
  EXPECT_EQ(record.className, "UNASSIGNED");
  EXPECT_FALSE(loadClassHeading(rig.files, ClassSlot::of(1), record));
}

TEST(ClassFiles, TheTitleAndTheHeadingReadNoMoreThanTheyNeed) {
  RecordsRig rig;
  // The names are missing: the full load would find the file damaged.
  rig.disk.put("class5", fileOf({"\"Music\",\"A\",\"B\",\"C\",50,25,25,2"}));
  EXPECT_EQ(readClassTitle(rig.files, ClassSlot::of(5)), "Music");
  ClassRecord record;
  ASSERT_TRUE(loadClassHeading(rig.files, ClassSlot::of(5), record));
  EXPECT_EQ(record.categoryName[3], "C");
  EXPECT_EQ(record.categoryWeight[2], 25);
  // The file says 2, but the heading load stops before the count, so the fresh record's 0 remains.
  EXPECT_EQ(record.studentCount, 0);
}

TEST(ClassFiles, DamagedFilesAreReportedAndLeaveTheRecordAlone) {
  // The damage sits at different depths, from the first field to the last name. The weight 1e39 is
  // a well-formed number, but beyond the single-precision limit of about 3.4e38.
  const std::string cases[] = {
      fileOf({"\"Math\",\"GRADES\",\"\",\"\",100,0,0", "37"}),            // count above 36
      fileOf({"\"Math\",\"GRADES\",\"\",\"\",100,0,0,-1"}),               // negative count
      fileOf({"\"Math\",\"GRADES\",\"\",\"\",100,0,0,3", "\"A\"", "\"B\""}),  // names run out
      fileOf({"\"Math\",\"GRADES\",\"\""}),                                // fields run out
      fileOf({"\"Math\",\"GRADES\",\"\",\"\",lots,0,0,0"}),               // weight not a number
      fileOf({"\"Math\",\"GRADES\",\"\",\"\",1e39,0,0,0"}),               // weight out of range
      std::string(),                                                       // empty file
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    RecordsRig rig;
    rig.disk.put("class2", bytes);
    // Starting from a filled record makes a partial load visible: the damaged files name the class
    // Math, so a changed class name would betray it.
    ClassRecord record = threeStudents();
    EXPECT_THROW(loadClassFile(rig.files, ClassSlot::of(2), record), DamagedFile);
    EXPECT_EQ(record.className, "Science 7B");
    EXPECT_EQ(record.studentName[3], "Bo");
  }
}

}  // namespace
}  // namespace mrv
