/*
 * Reads and writes report sets: the settings and comments of the day, the class heading, then the
 * students with their marks and grades. Reading and writing must keep the same field order,
 * because the fields carry no labels. A load fills copies first and moves them into the open
 * records at the end. Both saves share one writer and differ only in the date, school and teacher
 * they pass to it. The first field doubles as the slot's state, which can thus be probed without
 * loading the set.
 */
#include "records/report_files.h"

#include "records/class_files.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

constexpr char MARKED = '*';
constexpr char UNMARKED = '0';

// Gives 28 characters, one for each comment: with only comments 1 and 3 chosen the string begins
// "*0*0".
std::string markString(const StudentReport& report) {
  std::string marks;
  for (int j = 1; j <= MAX_COMMENTS; ++j) marks += report.commentMark[j] ? MARKED : UNMARKED;
  return marks;
}

void writeStudent(RecordWriter& writer, const std::string& name, const StudentReport& report) {
  writer.writeRecord({name, statusText(report.status)});
  // The reader stops at the same point, so the two tests must stay alike or the following fields
  // would be read out of step.
  if (report.status != ReportStatus::Reported) return;
  writer.writeRecord({markString(report)});
  // Record k holds grade slot k of every category.
  for (int k = 1; k <= MAX_GRADES; ++k) {
    std::vector<Field> slot;
    for (int c = 1; c <= MAX_CATEGORIES; ++c) slot.emplace_back(report.grades[c][k]);
    writer.writeRecord(slot);
  }
  writer.writeRecord({report.additionalComment1, report.additionalComment2});
}

// A student without a report has no marks, grades or comments, so that
// nothing of an earlier set shows through, even where a file from elsewhere
// calls a set complete that still has such a student to print.
void readStudent(RecordReader& reader, std::string& name, StudentReport& report) {
  name = reader.readString();
  report = StudentReport{};
  report.status = statusOfText(reader.readString());
  if (report.status != ReportStatus::Reported) return;
  std::string marks = reader.readString();
  // A string shorter than 28 leaves the remaining comments unmarked, and characters past the 28th
  // are ignored.
  for (int j = 1; j <= MAX_COMMENTS; ++j)
    report.commentMark[j] = j <= static_cast<int>(marks.size()) && marks[j - 1] == MARKED;
  // Slots form the outer loop, as in the file: slot 1 of the three categories comes first, then
  // slot 2.
  for (int k = 1; k <= MAX_GRADES; ++k)
    for (int c = 1; c <= MAX_CATEGORIES; ++c) report.grades[c][k] = reader.readString();
  report.additionalComment1 = reader.readString();
  report.additionalComment2 = reader.readString();
}

}  // namespace

std::string statusText(ReportStatus status) {
  switch (status) {
    case ReportStatus::Reported:
      return "A";
    case ReportStatus::NoReport:
      return "R";
    case ReportStatus::NotYet:
      break;
  }
  return "";
}

ReportStatus statusOfText(const std::string& text) {
  if (text.empty()) return ReportStatus::NotYet;
  // Any text but "R" counts as a report, not just the "A" that statusText writes.
  return text == "R" ? ReportStatus::NoReport : ReportStatus::Reported;
}

std::string reportFileName(ClassSlot classSlot, SetSlot setSlot) {
  return reportFileName(classSlot.number(), setSlot.number());
}

ReportSlotState reportSlotState(const std::string& firstField) {
  if (firstField == FREE_MARKER) return ReportSlotState::Unassigned;
  // Only the beginning is compared, since saveReportSet puts the date after the prefix.
  if (firstField.starts_with(INCOMPLETE_PREFIX)) return ReportSlotState::Incomplete;
  return ReportSlotState::Complete;
}

std::string probeReportSlot(DataFiles& files, ClassSlot classSlot, SetSlot setSlot) {
  RecordReader reader = files.openForReading(reportFileName(classSlot, setSlot));
  return reader.readString();
}

// Clears statuses only: grades, marks and comments in the set stay, and so does the quick report
// at 0.
void forgetClassAndStatuses(OpenRecords& records) {
  clearClassRecord(records.classRecord);
  for (int i = 1; i <= MAX_STUDENTS; ++i)
    records.reportSet.students[i].status = ReportStatus::NotYet;
}

std::vector<std::string> probeReportSlots(DataFiles& files, ClassSlot classSlot) {
  std::vector<std::string> firstFields;
  for (int m = 1; m <= MAX_REPORT_SETS; ++m)
    firstFields.push_back(probeReportSlot(files, classSlot, SetSlot::of(m)));
  return firstFields;
}

void loadReportSet(DataFiles& files, ClassSlot classSlot, SetSlot setSlot, OpenRecords& records) {
  RecordReader reader = files.openForReading(reportFileName(classSlot, setSlot));
  // Read into copies so that a damaged file leaves memory as it was; only
  // the students the file holds, not all the set's places.
  SettingsRecord settings = records.settings;
  ClassRecord classRecord = records.classRecord;
  // A free slot is not recognised here: its marker would be taken for the date, so the slot's
  // state has to be checked beforehand.
  const std::string reportDate = reader.readString();
  // The school and teacher names go to the set, not the settings, whose own names stay as they
  // are.
  const std::string storedSchoolName = reader.readString();
  const std::string storedTeacherName = reader.readString();
  for (int i = 1; i <= MAX_TEXT_LINES; ++i) settings.textLines[i] = reader.readString();
  settings.academicYear = reader.readString();
  settings.telephone = reader.readString();
  for (int i = 1; i <= MAX_COMMENTS; ++i) settings.comments[i] = reader.readString();

  classRecord.className = reader.readString();
  readCategories(reader, classRecord);
  const int count = reader.readCount(MAX_STUDENTS);
  classRecord.studentCount = count;
  // One place more than the count, because students are numbered from 1.
  std::vector<StudentReport> students(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) readStudent(reader, classRecord.studentName[i], students[i]);

  // Nothing is read from here on, so a damaged file has thrown before any of the open records
  // change.
  records.settings = std::move(settings);
  records.classRecord = std::move(classRecord);
  ReportSet& set = records.reportSet;
  set.reportDate = reportDate;
  set.storedSchoolName = storedSchoolName;
  set.storedTeacherName = storedTeacherName;
  // Students beyond the count keep what an earlier set left there; studentCount marks where the
  // valid ones end.
  for (int i = 1; i <= count; ++i) set.students[i] = std::move(students[i]);
}

namespace {

// Record 1 begins with the date field and the school and teacher names;
// the rest of the set comes from memory.
void writeReportSet(DataFiles& files, const OpenRecords& records, const std::string& date,
                    const std::string& schoolName, const std::string& teacherName) {
  const SettingsRecord& settings = records.settings;
  const ClassRecord& classRecord = records.classRecord;
  // The target is the name held in the set, which loadReportSet does not fill in; it must be set
  // before saving.
  RecordWriter writer = files.openForWriting(records.reportSet.reportFileName);
  writer.writeRecord({date, schoolName, teacherName, settings.textLines[1],
                      settings.textLines[2], settings.textLines[3], settings.academicYear,
                      settings.telephone});
  for (int i = 1; i <= MAX_COMMENTS; ++i) writer.writeRecord({settings.comments[i]});
  writer.writeRecord(classHeadingFields(classRecord));
  // The count has a record of its own, as in a new class file.
  writer.writeRecord({classRecord.studentCount});
  for (int i = 1; i <= classRecord.studentCount; ++i)
    writeStudent(writer, classRecord.studentName[i], records.reportSet.students[i]);
  writer.close();
}

}  // namespace

void saveReportSet(DataFiles& files, const OpenRecords& records, bool incomplete) {
  // The prefix, a space and today's date form one field, which reportSlotState later recognises as
  // incomplete.
  const std::string date =
      incomplete ? INCOMPLETE_PREFIX + " " + records.todayDate : records.todayDate;
  writeReportSet(files, records, date, records.settings.schoolName,
                 records.settings.teacherName);
}

// Keeps the date and names the set was loaded with, so a correction does not restamp it; the other
// settings come from memory.
void saveCorrectedReportSet(DataFiles& files, const OpenRecords& records) {
  const ReportSet& set = records.reportSet;
  writeReportSet(files, records, set.reportDate, set.storedSchoolName, set.storedTeacherName);
}

}  // namespace mrv
