/*
 * Prints one category's row through PrintSteps, left to right, at columns taken from the layout,
 * and returns the same average it printed.
 */
#include "printing/category_line.h"

#include "printing/grade_average.h"
#include "printing/output_template.h"

namespace mrv {

float printCategoryLine(PrintSteps& out, const CategoryLineLayout& layout,
                        const ClassRecord& record, const StudentReport& report, int category) {
  out.piece(layout.nameColumn, record.categoryName[category]);
  if (layout.showsWeight && category > 1)
    out.piece(12, formatWithTemplate("(###%):", {record.categoryWeight[category]}));
  for (int slot = 1; slot <= MAX_GRADES; ++slot) {
    // An empty slot leaves its column blank instead of pulling later grades left: with an offset
    // of 2, slot 3 stays at column 20.
    const std::string& grade = report.grades[category][slot];
    if (!grade.empty()) out.piece(6 * slot + layout.gradeOffset, grade);
  }
  const float average = categoryAverage(report, category);
  out.moveTo(layout.averageColumn);
  out.line(formatWithTemplate(layout.averageTemplate, {average}));
  return average;
}

}  // namespace mrv
