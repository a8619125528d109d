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
const std::string GRADE_NOTICE = "Grades are whole numbers from 0 to 125";

// How typing a part of a report ended: all its fields done (or left with
// Enter), or Escape, which skips what is left of the report.
enum class Typing { Finished, Escaped };

// The answer to the A/R/S question, the cancel question included.
enum class StatusAnswer { Report, NoReport, Stop, Cancel };

// Said once a set is saved, so that a stop is not mistaken for a loss.
std::string setSavedNotice(Program& program, bool incomplete) {
  const ProgramState& state = program.state;
  const std::string& file = state.reportSet.reportFileName;
  const std::string which = "Set " + file.substr(file.size() - 1) + " of class " +
                            std::to_string(reportWork(program).classSlot.number());
  if (incomplete) return which + " saved as incomplete; Continue goes on with it";
  int reports = 0;
  for (int i = 1; i <= state.classRecord.studentCount; ++i)
    if (state.reportSet.students[i].status == ReportStatus::Reported) ++reports;
  return which + " is complete: " + std::to_string(reports) +
         (reports == 1 ? " report" : " reports");
}

class ReportEntry {
 public:
  explicit ReportEntry(Program& program)
      : program_(program), console_(program.console), state_(program.state) {}

  ScreenId runSet();
  ScreenId runQuickReport();
  ScreenId runCorrection();

 private:
  StudentReport& student(int i) { return state_.reportSet.students[i]; }
  int studentCount() const { return state_.classRecord.studentCount; }

  void beginStudent(int i);
  StatusAnswer askStatus(int i);
  StatusAnswer readStatus(int i);
  StatusAnswer readCorrectedStatus(int i, StudentReport& report);
  bool confirmCancel();
  // In a correction each field starts with what the set holds (`stored`),
  // and what Escape skips stays as it was; in entry they start empty.
  void typeReport(StudentReport& report, const StudentReport* stored = nullptr);
  Typing selectComments(StudentReport& report, const StudentReport* stored = nullptr);
  Typing typeGrades(StudentReport& report, const StudentReport* stored = nullptr);
  void typeAdditionalComment(StudentReport& report, const StudentReport* stored = nullptr);
  void showStoredGrades(int category, const StudentReport& stored);
  void emptySlotsFrom(int category, int slot, StudentReport& report);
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
        console_.showNoticeUntilKey(setSavedNotice(program_, true));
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
  console_.showNoticeUntilKey(setSavedNotice(program_, false));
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

// One student of a complete set, from what the set holds. Only a
// confirmed correction is kept, and the set is then saved whole with its
// first record as it was; a correction given up changes nothing.
ScreenId ReportEntry::runCorrection() {
  drawEntryScreen(console_, state_, false);
  const int i = reportWork(program_).currentStudent;
  const StudentReport stored = student(i);
  for (;;) {
    StudentReport edited = stored;
    resetStudentRows(console_);
    for (int n = 1; n <= MAX_COMMENTS; ++n)
      if (stored.commentMark[n]) markComment(console_, n);
    showStatusKeys(console_, CORRECTION_KEYS_HINT);
    const StatusAnswer answer = readCorrectedStatus(i, edited);
    hideStatusKeys(console_);
    if (answer == StatusAnswer::Cancel) return ScreenId::CorrectStudentChoice;
    if (answer == StatusAnswer::Report) {
      typeReport(edited, &stored);
    } else {
      // No report: nothing of one is kept for the student.
      edited = StudentReport{};
      edited.status = ReportStatus::NoReport;
      for (int n = 1; n <= MAX_COMMENTS; ++n) unmarkComment(console_, n);
    }
    if (!confirmData()) continue;
    student(i) = edited;
    saveCorrectedReportSet(program_.files, state_);
    return ScreenId::CorrectStudentChoice;
  }
}

// The answer given before is shown and kept by Enter; S beeps, since a
// correction is not a stop.
StatusAnswer ReportEntry::readCorrectedStatus(int i, StudentReport& report) {
  if (report.status == ReportStatus::NotYet) report.status = ReportStatus::Reported;
  for (;;) {
    showStudent(console_, i, state_.classRecord.studentName[i]);
    writeAt(console_, 16, 78, report.status == ReportStatus::NoReport ? "R" : "A");
    Key key = readKeyAt(console_, 16, 78);
    if (isLetter(key, 'A')) report.status = ReportStatus::Reported;
    if (isLetter(key, 'R')) report.status = ReportStatus::NoReport;
    if (isLetter(key, 'A') || isLetter(key, 'R') || key == keys::ENTER) {
      writeAt(console_, 16, 78, report.status == ReportStatus::NoReport ? "R" : "A");
      return report.status == ReportStatus::NoReport ? StatusAnswer::NoReport
                                                     : StatusAnswer::Report;
    }
    if (key == keys::ESCAPE) {
      if (confirmCancel()) return StatusAnswer::Cancel;
      continue;
    }
    console_.beep();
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

// Wrapping readStatus lets the hint be removed in one place, whichever of its answers ends the
// question.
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
  const YesNoQuestion question{.text = "Do you want to cancel this set of reports (Y/N) ?  ",
                               .row = 25,
                               .textColumn = 10,
                               .colour = colours::NORMAL,
                               .answerColumn = 61};
  if (askYesNo(console_, question) == YesNoAnswer::Yes) return true;
  writeAt(console_, 25, 10, std::string(60, ' '));
  return false;
}

// Escape anywhere goes straight to the confirmation.
void ReportEntry::typeReport(StudentReport& report, const StudentReport* stored) {
  if (selectComments(report, stored) == Typing::Escaped) return;
  if (typeGrades(report, stored) == Typing::Escaped) return;
  typeAdditionalComment(report, stored);
}

// The width must equal that of the field, or the blanks would run into the closing bracket or the
// next label.
void ReportEntry::beepAndBlank(int row, int column, int width) {
  console_.beep();
  writeAt(console_, row, column, colours::NORMAL, std::string(width, ' '));
}

// Comment numbers in groups of four; a number below 1 ends the selection.
// In a correction the marked numbers fill the fields in order: a field
// emptied (or typed over) drops its mark, and the fields after it keep
// theirs.
Typing ReportEntry::selectComments(StudentReport& report, const StudentReport* stored) {
  std::vector<int> marked;
  if (stored != nullptr)
    for (int n = 1; n <= MAX_COMMENTS; ++n)
      if (stored->commentMark[n]) marked.push_back(n);
  auto markAt = [&](size_t position) {
    return position < marked.size() ? marked[position] : 0;
  };
  auto dropMark = [&](int n) {
    report.commentMark[n] = false;
    unmarkComment(console_, n);
  };
  for (int group = 1; group <= COMMENT_GROUPS; ++group) {
    labelCommentGroup(console_, group);
    const size_t first = static_cast<size_t>(COMMENT_FIELDS_PER_GROUP * (group - 1));
    for (int field = 1; field <= COMMENT_FIELDS_PER_GROUP; ++field)
      if (int n = markAt(first + static_cast<size_t>(field) - 1))
        writeAt(console_, COMMENT_ROW, commentFieldColumn(field), colours::INPUT,
                std::to_string(n));
    console_.setColour(colours::NORMAL);
    for (int field = 1; field <= COMMENT_FIELDS_PER_GROUP; ++field) {
      int column = commentFieldColumn(field);
      const int shownMark = markAt(first + static_cast<size_t>(field) - 1);
      std::string shown = shownMark > 0 ? std::to_string(shownMark) : "";
      for (;;) {
        const FieldResult result =
            editDigitField(console_, COMMENT_ROW, column, COMMENT_NUMBER_LENGTH, shown);
        console_.hideCursor();
        if (result.isEscape()) return Typing::Escaped;
        if (result.isEnter() && shownMark > 0) {
          dropMark(shownMark);
          break;
        }
        int n = static_cast<int>(result.value());
        if (n > MAX_COMMENTS) {
          beepAndBlank(COMMENT_ROW, column, COMMENT_NUMBER_LENGTH);
          shown.clear();
          continue;
        }
        if (shownMark > 0 && n != shownMark) dropMark(shownMark);
        if (n < 1) return Typing::Finished;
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
// In a correction a slot emptied ends its category, as Enter on an empty
// slot does, and empties the slots after it.
Typing ReportEntry::typeGrades(StudentReport& report, const StudentReport* stored) {
  for (int category = 1; category <= MAX_CATEGORIES; ++category) {
    if (state_.classRecord.categoryName[category].empty()) return Typing::Finished;
    int row = gradeRow(category);
    if (stored != nullptr) showStoredGrades(category, *stored);
    for (int slot = 1; slot <= MAX_GRADES; ++slot) {
      labelGradeSlot(console_, category, slot);
      std::string shown = stored != nullptr ? stored->grades[category][slot] : "";
      FieldResult result;
      for (;;) {
        result = editWholeNumberField(console_, row, gradeFieldColumn(slot), GRADE_LENGTH,
                                      GRADE_NOTICE, shown);
        console_.hideCursor();
        if (!result.isTyped() || result.value() <= MAX_GRADE_VALUE) break;
        beepAndBlank(row, gradeFieldColumn(slot), GRADE_LENGTH);
        // The same words as for a decimal mark: the range, not only a beep.
        console_.showNoticeUntilKey(GRADE_NOTICE);
        shown.clear();
      }
      if (result.isEscape()) return Typing::Escaped;
      if (result.isEnter()) {
        if (stored != nullptr) emptySlotsFrom(category, slot, report);
        break;
      }
      report.grades[category][slot] = result.text;
    }
  }
  return Typing::Finished;
}

// The slots of a category from `slot` on, in the report and on its row.
void ReportEntry::emptySlotsFrom(int category, int slot, StudentReport& report) {
  for (int later = slot; later <= MAX_GRADES; ++later) report.grades[category][later].clear();
  const int from = gradeFieldColumn(slot);
  writeAt(console_, gradeRow(category), from, colours::NORMAL,
          std::string(gradeFieldColumn(MAX_GRADES) + GRADE_LENGTH - from, ' '));
}

// A correction shows a category's row as the set holds it before the
// first slot is typed.
void ReportEntry::showStoredGrades(int category, const StudentReport& stored) {
  for (int slot = 1; slot <= MAX_GRADES; ++slot) {
    const std::string& grade = stored.grades[category][slot];
    if (grade.empty()) continue;
    labelGradeSlot(console_, category, slot);
    writeAt(console_, gradeRow(category), gradeFieldColumn(slot), colours::INPUT, grade);
  }
  console_.setColour(colours::NORMAL);
}

void ReportEntry::typeAdditionalComment(StudentReport& report, const StudentReport* stored) {
  const std::string shown = stored != nullptr ? stored->additionalComment1 : "";
  const FieldResult result =
      editTextField(console_, ADDITIONAL_COMMENT_ROW, ADDITIONAL_COMMENT_COLUMN,
                    ADDITIONAL_COMMENT_LENGTH, shown);
  console_.hideCursor();
  if (!result.isEscape()) report.additionalComment1 = result.text;
}

bool ReportEntry::confirmData() {
  const YesNoQuestion question{.text = "Is this data correct (Y/N)                     ",
                               .row = 24,
                               .textColumn = 25,
                               .colour = colours::NORMAL,
                               .answerColumn = 52};
  return askYesNo(console_, question) == YesNoAnswer::Yes;
}

}  // namespace

ScreenId ReportEntryScreen(Program& program) {
  ReportEntry entry(program);
  if (reportWork(program).quickReport) return entry.runQuickReport();
  return entry.runSet();
}

ScreenId ReportCorrectionScreen(Program& program) { return ReportEntry(program).runCorrection(); }

}  // namespace mrv
