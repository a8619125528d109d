/*
 * Prints one category's grades and average, in two ways that share the same columns. The lambda
 * send either passes each text to the printer at once or collects it in whole, which goes out as
 * one line at the end.
 */
#include "report_printing/category_line.h"

#include "records/grade_average.h"
#include "storage/output_template.h"

namespace mrv {

void printCategoryLine(PrintSteps& out, const CategoryLineLayout& layout,
                       const ClassRecord& record, const StudentReport& report, int category,
                       const Average& average) {
  LineText whole;
  auto send = [&](int column, const std::string& text) {
    if (layout.sentInPieces)
      out.piece(column, text);
    else
      whole.at(column, text);
  };
  send(layout.nameColumn, record.categoryName[category]);
  if (layout.showsWeight && categoriesInUse(record) > 1)
    send(12, formatWithTemplate("(###%):", {record.categoryWeight[category]}));
  for (int slot = 1; slot <= MAX_GRADES; ++slot) {
    const std::string& grade = report.grades[category][slot];
    // An empty grade leaves its column blank and the later ones keep theirs: with an offset of 10,
    // slot 3 stands at 28.
    if (!grade.empty()) send(6 * slot + layout.gradeOffset, grade);
  }
  const std::string averageText =
      average ? formatWithTemplate(layout.averageTemplate, {*average}) : NO_GRADES;
  if (layout.sentInPieces) {
    out.moveTo(layout.averageColumn);
    out.line(averageText);
  } else {
    out.line(whole.at(layout.averageColumn, averageText));
  }
}

}  // namespace mrv
