/*
 * Draws the students of the open set in two columns, then lays a star over each position whose
 * report is entered. Both passes treat a position past the student count as blank. The records are
 * only read.
 */
#include "reports/student_list.h"

#include "shell/screen_kit.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

// Row i pairs student i with student i + LIST_ROWS, so with 18 rows student 1 stands beside 19.
constexpr int LIST_ROWS = MAX_STUDENTS / 2;

const std::string LIST_ROW = "  ##  \\                       \\     ##  \\                        \\";

// Positions beyond the student count show only their number, whatever an
// earlier, larger set left behind.
const std::string& nameOf(const OpenRecords& records, int student) {
  static const std::string none;
  return student <= records.classRecord.studentCount ? records.classRecord.studentName[student]
                                                     : none;
}

bool hasReport(const OpenRecords& records, int student) {
  return student <= records.classRecord.studentCount &&
         records.reportSet.students[student].status == ReportStatus::Reported;
}

}  // namespace

void drawStudentList(Console& console, const OpenRecords& records) {
  console.clearScreen();
  console.setColour(colours::TITLE);
  for (int i = 1; i <= LIST_ROWS; ++i) {
    const int right = i + LIST_ROWS;
    console.moveCursor(i, 1);
    console.writeLine(
        formatWithTemplate(LIST_ROW, {i, nameOf(records, i), right, nameOf(records, right)}));
  }
  console.setColour(colours::VALUE);
  // A second pass, since the stars have their own colour; columns 1 and 34 fall on blanks of
  // LIST_ROW.
  for (int i = 1; i <= LIST_ROWS; ++i) {
    if (hasReport(records, i)) writeAt(console, i, 1, "*");
    if (hasReport(records, i + LIST_ROWS)) writeAt(console, i, 34, "*");
  }
  writeAt(console, 19, 20, colours::NORMAL, "* a report was written for this student");
}

}  // namespace mrv
