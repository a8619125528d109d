/*
 * Prints the whole class through one PrintSteps: a head of six lines, then a block for each
 * student from 1 up, so slot 0 of the quick report stays out. A block takes four lines for a
 * student without a report; otherwise its length depends on the comments chosen and the categories
 * named. The loop doesn't stop for F10 itself: PrintSteps leaves the remaining steps unsent and
 * finish() reports the cancel.
 */
#include "report_printing/summary_report.h"

#include "records/grade_average.h"
#include "report_printing/category_line.h"
#include "report_printing/page_averages.h"
#include "report_printing/print_steps.h"
#include "shell/screen_kit.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

void printSummaryHead(PrintSteps& out, const ProgramState& state) {
  out.line(LineText().at(30, "PROGRESS REPORT SUMMARY"));
  out.emptyLines(1);
  out.line(LineText()
               .at(5, "TEACHER :" + state.settings.teacherName)
               .at(55, "   DATE :" + state.reportSet.reportDate));
  // Columns 49 and 55 put both colons at column 63.
  out.line(LineText()
               .at(5, "SUBJECT :" + state.classRecord.className)
               .at(49, "ACADEMIC YEAR :" + state.settings.academicYear));
  out.emptyLines(2);
}

const CategoryLineLayout SUMMARY_CATEGORY_LINE{3, false, 10, 63, "AVERAGE: ###.#", false};

// Category line 1 is printed even when no category is in use. A named
// second category brings its line (and the third's, when named) and the
// weighted average, whatever the first category's name.
// A category printed without a name (the first, when none is in use) is
// averaged as 0, as ever.
void printSummaryGrades(PrintSteps& out, const ClassRecord& record, const StudentReport& report,
                        BlankGrades rule) {
  // Indexed by category from 1, with entry 0 unused. printLine fills an entry as it prints the
  // line, so the weighted average has to come after the loop.
  std::array<Average, MAX_CATEGORIES + 1> averages{};
  auto printLine = [&](int category) {
    averages[category] = record.categoryName[category].empty()
                             ? Average(0.0f)
                             : categoryAverage(report, category, rule);
    printCategoryLine(out, SUMMARY_CATEGORY_LINE, record, report, category, averages[category]);
  };
  printLine(1);
  if (record.categoryName[2].empty()) return;
  for (int category = 2; category <= MAX_CATEGORIES && !record.categoryName[category].empty();
       ++category)
    printLine(category);
  out.line(LineText().at(54, weightedAverageText(weightedAverage(record, averages, rule))));
}

void printSummaryBlock(PrintSteps& out, const ProgramState& state, int student) {
  const StudentReport& report = state.reportSet.students[student];
  out.line(state.classRecord.studentName[student]);
  if (report.status == ReportStatus::NoReport) {
    out.line(LineText().at(3, "No report for this student"));
    out.emptyLines(2);
    return;
  }
  for (int k = 1; k <= MAX_COMMENTS; ++k)
    if (report.commentMark[k]) out.line(LineText().at(3, state.settings.comments[k]));
  printSummaryGrades(out, state.classRecord, report, state.blankGrades);
  const std::string& comment1 = report.additionalComment1;
  const std::string& comment2 = report.additionalComment2;
  // An empty comment still gets its line, with a fixed text in its place.
  out.line(LineText().at(3, comment1.empty() ? "NO TEACHER COMMENT 1" : comment1));
  out.line(LineText().at(3, comment2.empty() ? "NO TEACHER COMMENT 2" : comment2));
  out.emptyLines(2);
}

}  // namespace

PageOutcome printSummary(Program& program) {
  const ProgramState& state = program.state;
  PrintSteps out(program.console, program.printer);
  printSummaryHead(out, state);
  const int lastStudent = state.classRecord.studentCount;
  for (int student = 1; student <= lastStudent; ++student)
    printSummaryBlock(out, state, student);
  return out.finish() ? PageOutcome::Cancelled : PageOutcome::Printed;
}

}  // namespace mrv
