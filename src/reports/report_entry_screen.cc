#include "reports/report_entry_screen.h"

#include "records/report_files.h"
#include "reports/report_entry_layout.h"
#include "reports/report_work.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

constexpr int MAX_GRADE_VALUE = 125;
constexpr int GRADE_LENGTH = 3;
constexpr int COMMENT_NUMBER_LENGTH = 2;

// How typing a part of a report ended: all its fields done (or left with
// Enter), or Escape, which skips what is left of the report.
enum class Typing { Finished, Escaped };

// The answer to the A/R/S question, the cancel question included.
enum class StatusAnswer { Report, NoReport, Stop, Cancel };

class ReportEntry {
 public:
  explicit ReportEntry(Program& program)
      : program_(program), console_(program.console), state_(program.state) {}

  ScreenId runSet();
  ScreenId runQuickReport();

 private:
  StudentReport& student(int i) { return state_.reportSet.students[i]; }
  int studentCount() const { return state_.classRecord.studentCount; }

  void beginStudent(int i);
  StatusAnswer askStatus(int i);
  StatusAnswer readStatus(int i);
  bool confirmCancel();
  void typeReport(StudentReport& report);
  Typing selectComments(StudentReport& report);
  Typing typeGrades(StudentReport& report);
  void typeAdditionalComment(StudentReport& report);
  bool confirmData();
  void beepAndBlank(int row, int column, int width);

  Program& program_;
  Console& console_;
  ProgramState& state_;
};

ScreenId ReportEntry::runSet() {
  drawEntryScreen(console_, state_, false);
  int& current = reportWork(program_).currentStudent;
  current = reportWork(program_).startStudent;
  while (current <= studentCount()) {
    beginStudent(current);
    switch (askStatus(current)) {
      case StatusAnswer::Stop:
        saveReportSet(program_.files, state_, true);
        return ScreenId::CreateProgressReports;
      case StatusAnswer::Cancel:
        return ScreenId::CreateProgressReports;
      case StatusAnswer::Report:
        typeReport(student(current));
        break;
      case StatusAnswer::NoReport:
        break;
    }
    if (confirmData()) ++current;
  }
  saveReportSet(program_.files, state_, false);
  return ScreenId::CreateProgressReports;
}

ScreenId ReportEntry::runQuickReport() {
  drawEntryScreen(console_, state_, true);
  reportWork(program_).currentStudent = 0;
  // As typeReport, except that Escape in a comment field gives the report up.
  for (;;) {
    beginStudent(0);
    showStudent(console_, 0, state_.classRecord.studentName[0]);
    if (selectComments(student(0)) == Typing::Escaped) {
      reportWork(program_).quickReport = false;
      return ScreenId::PrintReportSet;
    }
    if (typeGrades(student(0)) == Typing::Finished) typeAdditionalComment(student(0));
    if (confirmData()) return ScreenId::PrintQuickReport;
  }
}

// The status is kept: a student answered N at the confirmation keeps the
// status given before until it is answered again.
void ReportEntry::beginStudent(int i) {
  StudentReport& report = student(i);
  const ReportStatus status = report.status;
  report = StudentReport{};
  report.status = status;
  resetStudentRows(console_);
}

StatusAnswer ReportEntry::askStatus(int i) {
  showStatusKeys(console_);
  StatusAnswer answer = readStatus(i);
  hideStatusKeys(console_);
  return answer;
}

StatusAnswer ReportEntry::readStatus(int i) {
  for (;;) {
    showStudent(console_, i, state_.classRecord.studentName[i]);
    Key key = readKeyAt(console_, 16, 78);
    if (isLetter(key, 'A') || key == keys::ENTER) {
      student(i).status = ReportStatus::Reported;
      writeAt(console_, 16, 78, "A");
      return StatusAnswer::Report;
    }
    if (isLetter(key, 'R')) {
      student(i).status = ReportStatus::NoReport;
      writeAt(console_, 16, 78, "R");
      return StatusAnswer::NoReport;
    }
    if (isLetter(key, 'S')) return StatusAnswer::Stop;
    if (key == keys::ESCAPE) {
      if (confirmCancel()) return StatusAnswer::Cancel;
      continue;
    }
    console_.beep();
  }
}

bool ReportEntry::confirmCancel() {
  for (;;) {
    writeAt(console_, 25, 10, colours::NORMAL, "Do you want to cancel this set of reports (Y/N) ?  ");
    console_.showCursor();
    Key key = console_.readKey();
    console_.hideCursor();
    if (isLetter(key, 'Y')) return true;
    if (isLetter(key, 'N')) {
      writeAt(console_, 25, 10, std::string(60, ' '));
      return false;
    }
    console_.beep();
  }
}

// Escape anywhere goes straight to the confirmation.
void ReportEntry::typeReport(StudentReport& report) {
  if (selectComments(report) == Typing::Escaped) return;
  if (typeGrades(report) == Typing::Escaped) return;
  typeAdditionalComment(report);
}

void ReportEntry::beepAndBlank(int row, int column, int width) {
  console_.beep();
  writeAt(console_, row, column, colours::NORMAL, std::string(width, ' '));
}

// Comment numbers in groups of four; a number below 1 ends the selection.
Typing ReportEntry::selectComments(StudentReport& report) {
  for (int group = 1; group <= COMMENT_GROUPS; ++group) {
    labelCommentGroup(console_, group);
    for (int field = 1; field <= COMMENT_FIELDS_PER_GROUP; ++field) {
      int column = commentFieldColumn(field);
      for (;;) {
        const FieldResult result =
            editDigitField(console_, COMMENT_ROW, column, COMMENT_NUMBER_LENGTH);
        console_.hideCursor();
        if (result.isEscape()) return Typing::Escaped;
        int n = static_cast<int>(result.value());
        if (n < 1) return Typing::Finished;
        if (n > MAX_COMMENTS) {
          beepAndBlank(COMMENT_ROW, column, COMMENT_NUMBER_LENGTH);
          continue;
        }
        report.commentMark[n] = true;
        markComment(console_, n);
        break;
      }
    }
  }
  return Typing::Finished;
}

// Category by category; Enter on an empty slot ends a category, and a
// category without a name ends the grades.
Typing ReportEntry::typeGrades(StudentReport& report) {
  for (int category = 1; category <= MAX_CATEGORIES; ++category) {
    if (state_.classRecord.categoryName[category].empty()) return Typing::Finished;
    int row = gradeRow(category);
    for (int slot = 1; slot <= MAX_GRADES; ++slot) {
      labelGradeSlot(console_, category, slot);
      FieldResult result;
      for (;;) {
        result = editDigitField(console_, row, gradeFieldColumn(slot), GRADE_LENGTH);
        console_.hideCursor();
        if (!result.isTyped() || result.value() <= MAX_GRADE_VALUE) break;
        beepAndBlank(row, gradeFieldColumn(slot), GRADE_LENGTH);
      }
      if (result.isEscape()) return Typing::Escaped;
      if (result.isEnter()) break;
      report.grades[category][slot] = result.text;
    }
  }
  return Typing::Finished;
}

void ReportEntry::typeAdditionalComment(StudentReport& report) {
  const FieldResult result = editTextField(console_, ADDITIONAL_COMMENT_ROW,
                                           ADDITIONAL_COMMENT_COLUMN, ADDITIONAL_COMMENT_LENGTH);
  console_.hideCursor();
  report.additionalComment1 = result.text;
}

bool ReportEntry::confirmData() {
  for (;;) {
    writeAt(console_, 24, 25, colours::NORMAL, "Is this data correct (Y/N)                     ");
    Key key = readKeyAt(console_, 24, 52);
    if (isLetter(key, 'Y')) return true;
    if (isLetter(key, 'N')) return false;
    console_.beep();
  }
}

}  // namespace

ScreenId ReportEntryScreen(Program& program) {
  ReportEntry entry(program);
  if (reportWork(program).quickReport) return entry.runQuickReport();
  return entry.runSet();
}

}  // namespace mrv
