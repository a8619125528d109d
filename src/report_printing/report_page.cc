/*
 * Sends one student's page to the printer through a single PrintSteps, in the order head, grade
 * block, tail. The head takes 38 lines, the grade block three or four and the tail 17, so a page
 * runs to 58 or 59 lines before its form feed. The parts don't ask whether F10 was pressed;
 * finish() reports it at the end.
 */
#include "report_printing/report_page.h"

#include <algorithm>

#include "records/grade_average.h"
#include "report_printing/category_line.h"
#include "report_printing/page_averages.h"
#include "report_printing/print_steps.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

// The marks are one-character fields, the numbers two digits wide and the texts 35 characters, in
// two halves with a blank between them.
const std::string COMMENT_ROW =
    "!## \\                                 \\ !## \\                                 \\";
const std::string RULE(78, '_');
constexpr int COMMENTS_PER_COLUMN = MAX_COMMENTS / 2;

void printHead(PrintSteps& out, const ProgramState& state, int student) {
  const SettingsRecord& settings = state.settings;
  const std::string& school = settings.schoolName;
  const int length = static_cast<int>(school.size());
  // A name of 20 characters starts at column (80 - 20) / 2 = 30. From 79 characters on the
  // division gives 0 or less, so column 1 is the floor.
  const int schoolColumn = std::max(1, (80 - length) / 2);
  out.line(LineText().at(schoolColumn, school));
  out.line(LineText().at(schoolColumn, std::string(school.size(), '_')));
  out.emptyLines(1);
  out.line(LineText().at(32, "PROGRESS REPORT"));
  out.emptyLines(2);
  out.line(LineText().at(5, "STUDENT :  " + state.classRecord.studentName[student]));
  out.emptyLines(1);
  out.line(LineText()
               .at(5, "SUBJECT :  " + state.classRecord.className)
               .at(60, "DATE :  " + state.reportSet.reportDate));
  // Columns 51 and 60 put both colons at column 65.
  out.line(LineText()
               .at(5, "TEACHER :  " + settings.teacherName)
               .at(51, "ACADEMIC YEAR :  " + settings.academicYear));
  out.emptyLines(2);
  out.line(LineText().at(5, "The following is a detailed analysis of this student's performance."));
  out.emptyLines(1);
  out.line(LineText().at(25, "COMMENTS FOR PROGRESS REPORT"));
  out.emptyLines(1);
  const StudentReport& report = state.reportSet.students[student];
  for (int k = 1; k <= COMMENTS_PER_COLUMN; ++k) {
    // Row 1 pairs comments 1 and 15, row 14 pairs 14 and 28.
    const int right = k + COMMENTS_PER_COLUMN;
    auto mark = [&](int comment) { return report.commentMark[comment] ? "*" : ""; };
    out.line(formatWithTemplate(COMMENT_ROW, {mark(k), k, settings.comments[k], mark(right), right,
                                              settings.comments[right]}));
  }
  out.emptyLines(1);
  out.line(" An asterisk (*) indicates comments selected by the teacher.");
  out.emptyLines(1);
  out.line(LineText().at(26, "ADDITIONAL TEACHER COMMENT : "));
  out.emptyLines(1);
  // Only the first additional comment has a place on this page; the summary prints both.
  out.line("1." + report.additionalComment1);
  out.emptyLines(2);
}

// Grade n of a category stands at column 14 + 6n: 20, 26, 32 and so on.
const CategoryLineLayout PAGE_CATEGORY_LINE{1, true, 14, 66, PAGE_AVERAGE, true};

// Fills three lines for up to two categories: three blank ones for none, the category line and two
// blanks for one, two category lines and the weighted average for two. A third category makes it
// four.
void printGradeBlock(PrintSteps& out, const ClassRecord& record, const StudentReport& report,
                     BlankGrades rule) {
  const int inUse = categoriesInUse(record);
  if (inUse == 0) {
    out.emptyLines(3);
    return;
  }
  const GradeAverages averages = gradeAverages(record, report, rule);
  for (int category = 1; category <= inUse; ++category)
    printCategoryLine(out, PAGE_CATEGORY_LINE, record, report, category,
                      averages.category[category]);
  if (!pageShowsWeightedAverage(record)) {
    out.emptyLines(2);
    return;
  }
  out.moveTo(57);
  out.line(weightedAverageText(averages.weighted));
}

void printTail(PrintSteps& out, const SettingsRecord& settings) {
  out.emptyLines(1);
  out.line(LineText().at(5, "Upon request, the teacher will be glad to give more information."));
  // The blank line holds the place of the missing telephone line, so what follows doesn't move up.
  if (settings.telephone.empty())
    out.emptyLines(1);
  else
    out.line(LineText().at(5, "The teacher may be reached at " + settings.telephone));
  out.emptyLines(1);
  out.line("Comment/Response :" + std::string(60, '_'));
  out.emptyLines(1);
  out.line(RULE);
  out.emptyLines(1);
  out.line(RULE);
  // The settings' text lines (school notices, say) sit in the space above
  // the signature, each on a line of its own, so the page keeps its length.
  out.emptyLines(1);
  for (int i = 1; i <= MAX_TEXT_LINES; ++i) {
    if (settings.textLines[i].empty())
      out.emptyLines(1);
    else
      out.line(settings.textLines[i]);
  }
  out.emptyLines(1);
  out.line(LineText().at(40, "Signature __________________________"));
  out.emptyLines(1);
  out.line(LineText().at(40, "     Date __________________________"));
}

}  // namespace

PageOutcome printStudentReport(Program& program, int student) {
  const ProgramState& state = program.state;
  PrintSteps out(program.console, program.printer);
  printHead(out, state, student);
  printGradeBlock(out, state.classRecord, state.reportSet.students[student], state.blankGrades);
  printTail(out, state.settings);
  return out.finish() ? PageOutcome::Cancelled : PageOutcome::Printed;
}

}  // namespace mrv
