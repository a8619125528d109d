#include "exchange/grade_export.h"

#include "exchange/command_errors.h"
#include "printing/page_averages.h"
#include "reports/report_files.h"
#include "storage/cp437.h"
#include "storage/csv.h"
#include "storage/file_names.h"
#include "storage/number_text.h"

namespace mrv {

namespace {

std::vector<std::string> headerRow() {
  std::vector<std::string> titles = {"class", "class name", "set",  "report date",
                                     "state", "student",    "name", "status"};
  for (int c = 1; c <= MAX_CATEGORIES; ++c) {
    const std::string category = "category " + std::to_string(c);
    titles.push_back(category);
    titles.push_back(category + " weight");
    for (int k = 1; k <= MAX_GRADES; ++k)
      titles.push_back(category + " grade " + std::to_string(k));
    titles.push_back(category + " average");
  }
  for (const char* title :
       {"weighted average", "comments", "additional comment 1", "additional comment 2"})
    titles.push_back(title);
  return titles;
}

// The date without the mark of an incomplete set, which has its own column.
std::string dateOf(const std::string& firstField, bool incomplete) {
  if (!incomplete) return firstField;
  std::string date = firstField.substr(INCOMPLETE_PREFIX.size());
  return date.substr(std::min(date.size(), date.find_first_not_of(' ')));
}

std::string selectedComments(const StudentReport& report) {
  std::string numbers;
  for (int j = 1; j <= MAX_COMMENTS; ++j)
    if (report.commentMark[j] == "*") {
      if (!numbers.empty()) numbers += ' ';
      numbers += std::to_string(j);
    }
  return numbers;
}

// Only a student with a report has a page, and so averages.
std::vector<std::string> studentRow(const ProgramState& state, int classNumber, int setNumber,
                                    bool incomplete, int student) {
  const ClassRecord& record = state.classRecord;
  const StudentReport& report = state.reportSet.students[student];
  const PageAverages averages =
      report.status == "A" ? pageAverages(record, report) : PageAverages{};
  std::vector<std::string> row = {std::to_string(classNumber),
                                  cp437ToUtf8(record.className),
                                  std::to_string(setNumber),
                                  cp437ToUtf8(dateOf(state.reportSet.reportDate, incomplete)),
                                  incomplete ? "incomplete" : "complete",
                                  std::to_string(student),
                                  cp437ToUtf8(record.studentName[student]),
                                  cp437ToUtf8(report.status)};
  for (int c = 1; c <= MAX_CATEGORIES; ++c) {
    row.push_back(cp437ToUtf8(record.categoryName[c]));
    row.push_back(numberText(record.categoryWeight[c]));
    for (int k = 1; k <= MAX_GRADES; ++k) row.push_back(cp437ToUtf8(report.grades[c][k]));
    row.push_back(averages.category[c]);
  }
  row.push_back(averages.weighted);
  row.push_back(selectedComments(report));
  row.push_back(cp437ToUtf8(report.additionalComment1));
  row.push_back(cp437ToUtf8(report.additionalComment2));
  return row;
}

// The rows of one slot; none when it holds no set.
std::string exportSlot(DataFiles& files, int classNumber, int setNumber, bool mustHoldSet) {
  const std::string c = std::to_string(classNumber), m = std::to_string(setNumber);
  const std::string name = reportFileName(c, m);
  try {
    ReportSlotState slot = reportSlotState(probeReportSlot(files, c, m));
    if (slot == ReportSlotState::Unassigned) {
      if (mustHoldSet)
        throw CommandFailed("class " + c + " holds no report set " + m + " (" + name + ")");
      return "";
    }
    ProgramState state;
    loadReportSet(files, c, m, state);
    std::string rows;
    for (int i = 1; i <= studentCountOf(state.classRecord); ++i)
      rows += csvRow(studentRow(state, classNumber, setNumber,
                                slot == ReportSlotState::Incomplete, i));
    return rows;
  } catch (const DiskFault& fault) {
    throw CommandFailed(name + " cannot be read: " + faultText(fault.error));
  } catch (const DamagedFile& damage) {
    throw CommandFailed(name + " is damaged: " + damageText(damage));
  }
}

}  // namespace

std::string exportReportSets(Disk& disk, const ExportChoice& choice) {
  ThrowingHandler handler;
  DataFiles files(disk, handler);
  const bool oneSet = choice.classNumber > 0 && choice.setNumber > 0;
  std::string csv = csvRow(headerRow());
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    if (choice.classNumber > 0 && c != choice.classNumber) continue;
    for (int m = 1; m <= MAX_REPORT_SETS; ++m)
      if (choice.setNumber == 0 || m == choice.setNumber) csv += exportSlot(files, c, m, oneSet);
  }
  return csv;
}

}  // namespace mrv
