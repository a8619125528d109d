// One line of grades for a category, as the report page and the summary
// print it: the name, (on the page) the weight, each grade at its column,
// then the average.
#pragma once

#include <string>

#include "records/records.h"
#include "records/grade_average.h"
#include "report_printing/print_steps.h"
#include "shell/state.h"

namespace mrv {

struct CategoryLineLayout {
  int nameColumn;
  // At column 12 of each line, when more than one category is in use (the
  // weight of a lone category is always 100 and says nothing).
  bool showsWeight;
  int gradeOffset;   // grade slot k stands at column 6k + gradeOffset
  int averageColumn;
  std::string averageTemplate;
  // The page sends the line in pieces, so that F10 can stop between them;
  // the summary finishes every line it has begun.
  bool sentInPieces;
};

// In place of the average of a category that holds no grade.
inline const std::string NO_GRADES = "no grades";

// Prints the line with the category's `average`.
void printCategoryLine(PrintSteps& out, const CategoryLineLayout& layout,
                       const ClassRecord& record, const StudentReport& report, int category,
                       const Average& average);

}  // namespace mrv
