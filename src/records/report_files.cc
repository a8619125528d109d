#include "records/report_files.h"

#include "records/class_files.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

constexpr char MARKED = '*';
constexpr char UNMARKED = '0';

std::string markString(const StudentReport& report) {
  std::string marks;
  for (int j = 1; j <= MAX_COMMENTS; ++j)
    marks += report.commentMark[j] == "*" ? MARKED : UNMARKED;
  return marks;
}

void writeStudent(RecordWriter& writer, const std::string& name, const StudentReport& report) {
  writer.writeRecord({name, report.status});
  if (report.status == "R" || report.status.empty()) return;
  writer.writeRecord({markString(report)});
  for (int k = 1; k <= MAX_GRADES; ++k)
    writer.writeRecord({report.grades[1][k], report.grades[2][k], report.grades[3][k]});
  writer.writeRecord({report.additionalComment1, report.additionalComment2});
}

// A student without a report has no marks, grades or comments, so that
// nothing of an earlier set shows through, even where a file from elsewhere
// calls a set complete that still has such a student to print.
void readStudent(RecordReader& reader, std::string& name, StudentReport& report) {
  name = reader.readString();
  report = StudentReport{};
  report.status = reader.readString();
  if (report.status == "R" || report.status.empty()) return;
  std::string marks = reader.readString();
  for (int j = 1; j <= MAX_COMMENTS; ++j) {
    bool marked = j <= static_cast<int>(marks.size()) && marks[j - 1] == MARKED;
    report.commentMark[j] = marked ? "*" : "";
  }
  for (int k = 1; k <= MAX_GRADES; ++k)
    for (int c = 1; c <= MAX_CATEGORIES; ++c) report.grades[c][k] = reader.readString();
  report.additionalComment1 = reader.readString();
  report.additionalComment2 = reader.readString();
}

}  // namespace

ReportSlotState reportSlotState(const std::string& firstField) {
  if (firstField == FREE_MARKER) return ReportSlotState::Unassigned;
  if (firstField.starts_with(INCOMPLETE_PREFIX)) return ReportSlotState::Incomplete;
  return ReportSlotState::Complete;
}

std::string probeReportSlot(DataFiles& files, const std::string& classDigit,
                            const std::string& reportDigit) {
  RecordReader reader = files.openForReading(reportFileName(classDigit, reportDigit));
  return reader.readString();
}

void forgetClassAndStatuses(OpenRecords& state) {
  clearClassRecord(state.classRecord);
  for (int i = 1; i <= MAX_STUDENTS; ++i) state.reportSet.students[i].status.clear();
}

std::vector<std::string> probeReportSlots(DataFiles& files, const std::string& classDigit) {
  std::vector<std::string> firstFields;
  for (int m = 1; m <= MAX_REPORT_SETS; ++m)
    firstFields.push_back(probeReportSlot(files, classDigit, std::to_string(m)));
  return firstFields;
}

void loadReportSet(DataFiles& files, const std::string& classDigit,
                   const std::string& reportDigit, OpenRecords& state) {
  RecordReader reader = files.openForReading(reportFileName(classDigit, reportDigit));
  // Read into copies so that a damaged file leaves memory as it was; only
  // the students the file holds, not all the set's places.
  SettingsRecord settings = state.settings;
  ClassRecord classRecord = state.classRecord;
  const std::string reportDate = reader.readString();
  const std::string storedSchoolName = reader.readString();
  const std::string storedTeacherName = reader.readString();
  for (int i = 1; i <= MAX_TEXT_LINES; ++i) settings.textLines[i] = reader.readString();
  settings.academicYear = reader.readString();
  settings.telephone = reader.readString();
  for (int i = 1; i <= MAX_COMMENTS; ++i) settings.comments[i] = reader.readString();

  classRecord.className = reader.readString();
  readCategories(reader, classRecord);
  int count = reader.readCount(MAX_STUDENTS);
  classRecord.studentCount = static_cast<float>(count);
  std::vector<StudentReport> students(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) readStudent(reader, classRecord.studentName[i], students[i]);

  state.settings = std::move(settings);
  state.classRecord = std::move(classRecord);
  ReportSet& set = state.reportSet;
  set.reportDate = reportDate;
  set.storedSchoolName = storedSchoolName;
  set.storedTeacherName = storedTeacherName;
  for (int i = 1; i <= count; ++i) set.students[i] = std::move(students[i]);
}

void saveReportSet(DataFiles& files, const OpenRecords& state, bool incomplete) {
  const SettingsRecord& settings = state.settings;
  const ClassRecord& classRecord = state.classRecord;
  RecordWriter writer = files.openForWriting(state.reportSet.reportFileName);
  std::string date = incomplete ? INCOMPLETE_PREFIX + " " + state.todayDate : state.todayDate;
  writer.writeRecord({date, settings.schoolName, settings.teacherName, settings.textLines[1],
                      settings.textLines[2], settings.textLines[3], settings.academicYear,
                      settings.telephone});
  for (int i = 1; i <= MAX_COMMENTS; ++i) writer.writeRecord({settings.comments[i]});
  writer.writeRecord(classHeadingFields(classRecord));
  writer.writeRecord({classRecord.studentCount});
  for (int i = 1; i <= studentCountOf(classRecord); ++i)
    writeStudent(writer, classRecord.studentName[i], state.reportSet.students[i]);
  writer.close();
}

}  // namespace mrv
