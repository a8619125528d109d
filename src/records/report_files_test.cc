/*
 * Checks the exact records of a report file and what loading one changes in memory. The fixture
 * fills the settings, the class and the name of the file to save to; a test then adds students and
 * saves, or puts a file on the rig's disk and loads it. Saved files are compared as whole texts,
 * so an extra, missing or reordered record fails the test.
 */
#include "records/report_files.h"

#include <gtest/gtest.h>

#include "testing/data_file_layouts.h"
#include "testing/records_rig.h"

namespace mrv {
namespace {

using layouts::operator+;

// Record 1 and then the comments, one record each: 29 records, so the class record that follows
// stands at index 29.
std::vector<std::string> setHead(const std::string& date, const SettingsRecord& settings) {
  return layouts::reportHeadRecords(date, settings);
}

class ReportFilesTest : public ::testing::Test {
 protected:
  ReportFilesTest() {
    SettingsRecord& settings = state().settings;
    settings.schoolName = "Hill School";
    settings.teacherName = "R. Teacher";
    // Index 0 is not written. The comma in the second line only survives if the text is quoted in
    // the file.
    settings.textLines = {"", "Line one", "Line, two", ""};
    settings.academicYear = "1993-94";
    settings.telephone = "555-0101";
    for (int i = 1; i <= MAX_COMMENTS; ++i) settings.comments[i] = "Comment " + std::to_string(i);
    ClassRecord& record = state().classRecord;
    record.className = "Math 7";
    record.categoryName = {"", "Tests", "Homework", ""};
    record.categoryWeight = {0, 60, 40, 0};
    // saveReportSet takes its target from here; loading a set does not fill it in.
    state().reportSet.reportFileName = "class2.R3";
  }
  OpenRecords& state() { return rig.records; }

  // The count is raised before it serves as the index, so the first student lands at 1. Any status
  // text but "R" and the empty one makes a report.
  void addStudent(const std::string& name, const std::string& status) {
    ClassRecord& record = state().classRecord;
    const int i = ++record.studentCount;
    record.studentName[i] = name;
    state().reportSet.students[i].status = statusOfText(status);
  }

  RecordsRig rig;
};

TEST(ReportSlotStateTest, FirstFieldDecidesTheState) {
  EXPECT_EQ(reportSlotState("UNASSIGNED"), ReportSlotState::Unassigned);
  EXPECT_EQ(reportSlotState("INC Jan 5,1994"), ReportSlotState::Incomplete);
  EXPECT_EQ(reportSlotState("INC"), ReportSlotState::Incomplete);
  EXPECT_EQ(reportSlotState("Jan 5,1994"), ReportSlotState::Complete);
  // The match is by exact case, and a text that is neither marker, even an empty one, counts as a
  // complete set.
  EXPECT_EQ(reportSlotState("unassigned"), ReportSlotState::Complete);
  EXPECT_EQ(reportSlotState(""), ReportSlotState::Complete);
}

TEST_F(ReportFilesTest, IncompleteSetIsWrittenRecordByRecord) {
  addStudent("Ann Lee", "A");
  addStudent("Bo Park", "R");
  addStudent("Cy Dunn", "");
  StudentReport& ann = state().reportSet.students[1];
  // Mark k is character k of the 28 in the marks record, so marks 2 and 28 put a star in the
  // second and the last place.
  ann.commentMark[2] = true;
  ann.commentMark[28] = true;
  ann.grades[1][1] = "95";
  // Grades are texts, so 007 keeps its zeros. One record holds the same grade slot of all three
  // categories: slot 1 gives 95, 0 and empty, slot 2 gives 007 and two empties.
  ann.grades[1][2] = "007";
  ann.grades[2][1] = "0";
  ann.grades[1][8] = "125";
  ann.additionalComment1 = "Good year, well done";
  // Fields a student without a report may hold in memory are not written.
  state().reportSet.students[2].commentMark[1] = true;

  saveReportSet(rig.files, state(), true);

  std::vector<std::string> expected =
      setHead("INC Jan 5,1994", state().settings) +
      std::vector<std::string>{
          "\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0",
          "3",
          "\"Ann Lee\",\"A\"",
          "\"0*0000000000000000000000000*\"",
          "\"95\",\"0\",\"\"",
          "\"007\",\"\",\"\"",
          "\"\",\"\",\"\"",
          "\"\",\"\",\"\"",
          "\"\",\"\",\"\"",
          "\"\",\"\",\"\"",
          "\"\",\"\",\"\"",
          "\"125\",\"\",\"\"",
          "\"Good year, well done\",\"\"",
          "\"Bo Park\",\"R\"",
          "\"Cy Dunn\",\"\"",
      };
  EXPECT_EQ(rig.file("class2.R3"), fileOf(expected));
}

// The count is written even when it is 0, because a load reads it to know how many students
// follow.
TEST_F(ReportFilesTest, SetWithoutStudentsIsCountZeroAndNoBlocks) {
  saveReportSet(rig.files, state(), false);
  EXPECT_EQ(rig.file("class2.R3"),
            fileOf(setHead("Jan 5,1994", state().settings) +
                   std::vector<std::string>{"\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0", "0"}));
}

TEST_F(ReportFilesTest, LoadReadsBackWhatWasSaved) {
  addStudent("Ann Lee", "A");
  addStudent("Bo Park", "R");
  addStudent("Cy Dunn", "");
  StudentReport& ann = state().reportSet.students[1];
  ann.commentMark[1] = true;
  ann.commentMark[15] = true;
  ann.grades[1][1] = "05";
  ann.grades[3][8] = "100";
  ann.additionalComment1 = "Fine";
  ann.additionalComment2 = "Second";
  saveReportSet(rig.files, state(), true);
  OpenRecords saved = state();

  // The second rig is given only the file, so what matches the saved state must have been read
  // from it.
  RecordsRig other;
  other.disk.put("class2.R3", rig.file("class2.R3"));
  OpenRecords& loaded = other.records;
  loaded.settings.schoolName = "Current School";
  loaded.settings.teacherName = "Current Teacher";
  // Left from an earlier set: a student without a report must not keep it,
  // or a page printed for a file that has such a student would show it.
  loaded.reportSet.students[3].commentMark[2] = true;
  loaded.reportSet.students[3].additionalComment1 = "Earlier set";
  loadReportSet(other.files, ClassSlot::of(2), SetSlot::of(3), loaded);

  EXPECT_EQ(loaded.reportSet.reportDate, "INC Jan 5,1994");
  EXPECT_EQ(loaded.reportSet.storedSchoolName, "Hill School");
  EXPECT_EQ(loaded.reportSet.storedTeacherName, "R. Teacher");
  EXPECT_EQ(loaded.reportSet.reportFileName, "");  // the caller sets it
  // The school and teacher in memory stay those of the settings file.
  EXPECT_EQ(loaded.settings.schoolName, "Current School");
  EXPECT_EQ(loaded.settings.teacherName, "Current Teacher");
  EXPECT_EQ(loaded.settings.textLines, saved.settings.textLines);
  EXPECT_EQ(loaded.settings.academicYear, "1993-94");
  EXPECT_EQ(loaded.settings.telephone, "555-0101");
  EXPECT_EQ(loaded.settings.comments, saved.settings.comments);
  EXPECT_EQ(loaded.classRecord.className, "Math 7");
  EXPECT_EQ(loaded.classRecord.categoryName, saved.classRecord.categoryName);
  EXPECT_EQ(loaded.classRecord.categoryWeight, saved.classRecord.categoryWeight);
  EXPECT_EQ(loaded.classRecord.studentCount, 3);
  EXPECT_EQ(loaded.classRecord.studentName, saved.classRecord.studentName);
  const StudentReport& back = loaded.reportSet.students[1];
  EXPECT_EQ(back.commentMark, ann.commentMark);
  EXPECT_EQ(back.grades, ann.grades);
  EXPECT_EQ(back.additionalComment1, "Fine");
  EXPECT_EQ(back.additionalComment2, "Second");
  EXPECT_EQ(loaded.reportSet.students[2].status, ReportStatus::NoReport);
  // An empty status has no block after it, so nothing in the file overwrites the stale mark and
  // comment; the load itself has to clear them.
  EXPECT_EQ(loaded.reportSet.students[3].status, ReportStatus::NotYet);
  EXPECT_FALSE(loaded.reportSet.students[3].commentMark[2]);
  EXPECT_EQ(loaded.reportSet.students[3].additionalComment1, "");
}

TEST_F(ReportFilesTest, SavingAContinuedSetRestampsDateSchoolAndTeacherOnly) {
  SettingsRecord old = state().settings;
  old.schoolName = "Old School";
  old.teacherName = "Old Teacher";
  // Put under capitals while the load and the save ask for class2.R3, so the test also needs file
  // names to match whatever their case.
  rig.disk.put("CLASS2.R3", fileOf(setHead("INC Dec 1,1993", old) +
                                   std::vector<std::string>{
                                       "\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0",
                                       "1",
                                       "\"Ann Lee\",\"\"",
                                   }));
  // The year and the first comment differ from the file's as well, but the load replaces them;
  // only the two names outlast it and reach the saved file.
  SettingsRecord current;
  current.schoolName = "New School";
  current.teacherName = "New Teacher";
  current.academicYear = "1994-95";
  current.comments[1] = "A changed comment";
  state().settings = current;
  // Emptied, so that the class record in the saved file can only come from the load.
  state().classRecord = ClassRecord{};

  // The load leaves reportFileName as the fixture set it, so the save goes back over the same
  // file.
  loadReportSet(rig.files, ClassSlot::of(2), SetSlot::of(3), state());
  saveReportSet(rig.files, state(), false);

  SettingsRecord expected = old;
  expected.schoolName = "New School";
  expected.teacherName = "New Teacher";
  EXPECT_EQ(rig.file("class2.R3"),
            fileOf(setHead("Jan 5,1994", expected) +
                   std::vector<std::string>{
                       "\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0",
                       "1",
                       "\"Ann Lee\",\"\"",
                   }));
}

TEST_F(ReportFilesTest, ProbeReadsTheFirstFieldAndChangesNothing) {
  // A single record is too short for a whole load but enough for the probe, which needs the first
  // field alone.
  rig.disk.put("class4.R8", fileOf({"\"INC Feb 2,1994\",\"S\",\"T\""}));
  OpenRecords before = state();
  EXPECT_EQ(probeReportSlot(rig.files, ClassSlot::of(4), SetSlot::of(8)), "INC Feb 2,1994");
  EXPECT_EQ(probeReportSlot(rig.files, ClassSlot::of(4), SetSlot::of(7)), "UNASSIGNED");
  EXPECT_EQ(state().reportSet.reportDate, before.reportSet.reportDate);
}

// Only "R" and the empty text mean no block follows; a status written by
// another tool ("a") is a report, read whole and written back as the
// program writes one.
TEST_F(ReportFilesTest, AnyOtherStatusIsAReportWithItsBlock) {
  std::vector<std::string> student{"\"Ann Lee\",\"a\"", "\"*000000000000000000000000000\""};
  for (int k = 1; k <= MAX_GRADES; ++k)
    student.push_back(k == 1 ? "\"90\",\"\",\"\"" : "\"\",\"\",\"\"");
  student.push_back("\"Fine\",\"\"");
  const std::vector<std::string> set =
      setHead("Jan 5,1994", state().settings) +
      std::vector<std::string>{"\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0", "1"} + student;
  rig.disk.put("class2.R3", fileOf(set));
  loadReportSet(rig.files, ClassSlot::of(2), SetSlot::of(3), state());
  const StudentReport& ann = state().reportSet.students[1];
  EXPECT_EQ(ann.status, ReportStatus::Reported);
  EXPECT_TRUE(ann.commentMark[1]);
  EXPECT_EQ(ann.grades[1][1], "90");
  EXPECT_EQ(ann.additionalComment1, "Fine");
  saveReportSet(rig.files, state(), false);
  std::vector<std::string> expected = set;
  // Index 31 is the student's record: 0 to 28 are the head, 29 the class, 30 the count. Only the
  // status changes, from a to A.
  expected[31] = "\"Ann Lee\",\"A\"";
  EXPECT_EQ(rig.file("class2.R3"), fileOf(expected));
}

TEST_F(ReportFilesTest, DamagedFileLeavesMemoryAsItWas) {
  // Head and class are whole, so the damage comes after them. The class is named Other so that a
  // load which stored it before reading on would show against Math 7.
  const std::vector<std::string> head =
      setHead("INC Jan 5,1994", state().settings) +
      std::vector<std::string>{"\"Other\",\"X\",\"\",\"\",100,0,0"};
  struct Case {
    const char* what;
    std::vector<std::string> rest;
  };
  // An A needs marks, eight grade records and comments, so the third case ends too early. An R has
  // no block, so in the fourth the reader goes straight on to student 2 and finds nothing.
  const Case cases[] = {
      {"count above 36", {"37"}},
      {"count not a number", {"\"three\""}},
      {"student block cut short", {"2", "\"Ann\",\"A\"", "\"0000000000000000000000000000\""}},
      {"second student missing", {"2", "\"Ann\",\"R\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig.disk.put("class1.R1", fileOf(head + c.rest));
    OpenRecords before = state();
    EXPECT_THROW(loadReportSet(rig.files, ClassSlot::of(1), SetSlot::of(1), state()), DamagedFile);
    EXPECT_EQ(state().classRecord.className, before.classRecord.className);
    EXPECT_EQ(state().settings.comments, before.settings.comments);
    EXPECT_EQ(state().reportSet.reportDate, before.reportSet.reportDate);
  }
}

}  // namespace
}  // namespace mrv
