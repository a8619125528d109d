/*
 * Turns the chosen report slots into one CSV text, going through the classes in order and the sets
 * within each. Each occupied slot is loaded into records of its own, and each of its students
 * becomes a row, with averages from the same page rules that printing uses. The header and the
 * rows are built by separate functions that must keep the same column order. A slot that cannot be
 * read ends the whole export with CommandFailed, so a caller never gets part of the text.
 */
#include "exchange/grade_export.h"

#include "exchange/command_errors.h"
#include "records/report_files.h"
#include "report_printing/page_averages.h"
#include "storage/cp437.h"
#include "storage/csv.h"
#include "storage/file_names.h"
#include "storage/number_text.h"

namespace mrv {

namespace {

// Gives 8 columns, then MAX_GRADES + 3 for each category, then 4 more. The width is fixed,
// whatever a set uses, so sets with different categories fit in one table. A column added here
// needs its cell at the same place in studentRow.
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

// "-5", "+.5", "12": a plain number, which no spreadsheet runs.
bool isPlainNumber(const std::string& text) {
  const std::size_t start = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  bool digits = false, point = false;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == '.' && !point)
      point = true;
    else if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else
      return false;
  }
  // At least one digit is needed, so "-" and "+." are not numbers. A second point or a letter has
  // already failed above, as in "-1.2.3" or "-5e3".
  return digits;
}

// A cell that a spreadsheet would take for a formula gets a leading ',
// which makes it text there, so that no name or comment is ever run.
std::string textCell(const std::string& cp437) {
  std::string text = cp437ToUtf8(cp437);
  // "-Bo" becomes "'-Bo", while a grade of "-5" stays a number that a spreadsheet can add up.
  if (!text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos &&
      !isPlainNumber(text))
    text.insert(0, 1, '\'');
  return text;
}

// The date without the mark of an incomplete set, which has its own column.
std::string dateOf(const std::string& firstField, bool incomplete) {
  if (!incomplete) return firstField;
  // `incomplete` must be true only for a field that begins with the prefix: the cut is made by
  // length, without looking, and substr throws if the field is shorter.
  std::string date = firstField.substr(INCOMPLETE_PREFIX.size());
  // With nothing but spaces left, find_first_not_of gives npos; the min turns that into the
  // length, so the result is "" and not an exception.
  return date.substr(std::min(date.size(), date.find_first_not_of(' ')));
}

// The numbers of the marked comments in rising order with one space between, such as "2 28"; ""
// when none is marked.
std::string selectedComments(const StudentReport& report) {
  std::string numbers;
  for (int j = 1; j <= MAX_COMMENTS; ++j)
    if (report.commentMark[j]) {
      if (!numbers.empty()) numbers += ' ';
      numbers += std::to_string(j);
    }
  return numbers;
}

// Only a student with a report has a page, and so averages.
std::vector<std::string> studentRow(const OpenRecords& state, int classNumber, int setNumber,
                                    bool incomplete, int student, BlankGrades rule) {
  const ClassRecord& record = state.classRecord;
  const StudentReport& report = state.reportSet.students[student];
  const PageAverages averages =
      report.status == ReportStatus::Reported ? pageAverages(record, report, rule)
                                              : PageAverages{};
  std::vector<std::string> row = {std::to_string(classNumber),
                                  textCell(record.className),
                                  std::to_string(setNumber),
                                  textCell(dateOf(state.reportSet.reportDate, incomplete)),
                                  incomplete ? "incomplete" : "complete",
                                  std::to_string(student),
                                  textCell(record.studentName[student]),
                                  textCell(statusText(report.status))};
  for (int c = 1; c <= MAX_CATEGORIES; ++c) {
    row.push_back(textCell(record.categoryName[c]));
    row.push_back(numberText(record.categoryWeight[c]));
    // Grades are exported as the text that was typed, so "070" keeps its zero and a gap stays an
    // empty cell in its own column.
    for (int k = 1; k <= MAX_GRADES; ++k) row.push_back(textCell(report.grades[c][k]));
    row.push_back(averages.category[c]);
  }
  row.push_back(averages.weighted);
  row.push_back(selectedComments(report));
  row.push_back(textCell(report.additionalComment1));
  row.push_back(textCell(report.additionalComment2));
  return row;
}

// The rows of one slot; none when it holds no set.
std::string exportSlot(DataFiles& files, int classNumber, int setNumber, bool mustHoldSet,
                       BlankGrades rule) {
  const std::string c = std::to_string(classNumber), m = std::to_string(setNumber);
  const std::string name = reportFileName(classNumber, setNumber);
  try {
    const ClassSlot classSlot = ClassSlot::of(classNumber);
    const SetSlot setSlot = SetSlot::of(setNumber);
    ReportSlotState slot = reportSlotState(probeReportSlot(files, classSlot, setSlot));
    // The slot is probed before it is loaded, so a free one is passed over without being read as a
    // set. It is an error only when the user named this very slot.
    if (slot == ReportSlotState::Unassigned) {
      if (mustHoldSet)
        throw CommandFailed("class " + c + " holds no report set " + m + " (" + name + ")");
      return "";
    }
    // Fresh records for each slot, so nothing of the set before can show up in this one.
    OpenRecords state;
    loadReportSet(files, classSlot, setSlot, state);
    std::string rows;
    for (int i = 1; i <= state.classRecord.studentCount; ++i)
      rows += csvRow(studentRow(state, classNumber, setNumber,
                                slot == ReportSlotState::Incomplete, i, rule));
    return rows;
  } catch (const DiskFault& fault) {
    throw CommandFailed(name + " cannot be read: " + faultText(fault));
  } catch (const DamagedFile& damage) {
    throw CommandFailed(name + " is damaged: " + damageText(damage));
  }
}

}  // namespace

std::string exportReportSets(Disk& disk, const ExportChoice& choice) {
  ThrowingHandler handler(&disk);
  DataFiles files(disk, handler);
  // With only a class or only a set chosen, free slots are expected and skipped; with both, a free
  // slot is refused.
  const bool oneSet = choice.classNumber > 0 && choice.setNumber > 0;
  std::string csv = csvRow(headerRow());
  for (int c = 1; c <= MAX_CLASSES; ++c) {
    // Numbers must be in range before the call: class 6 would match no slot here and give the
    // header alone.
    if (choice.classNumber > 0 && c != choice.classNumber) continue;
    for (int m = 1; m <= MAX_REPORT_SETS; ++m)
      if (choice.setNumber == 0 || m == choice.setNumber) csv += exportSlot(files, c, m, oneSet, choice.blankGrades);
  }
  return csv;
}

}  // namespace mrv
