// One line of grades for a category, as the report page and the summary
// print it: the name, (on the page) the weight, each grade at its column,
// then the average.
#pragma once

#include <string>

#include "printing/print_steps.h"
#include "shell/state.h"

namespace mrv {

struct CategoryLineLayout {
  int nameColumn;
  bool showsWeight;  // of categories 2 and 3, at column 12
  int gradeOffset;   // grade slot k stands at column 6k + gradeOffset
  int averageColumn;
  std::string averageTemplate;
  // The page sends the line in pieces, so that F10 can stop between them;
  // the summary finishes every line it has begun.
  bool sentInPieces;
};

// Prints the line and returns the category's average.
float printCategoryLine(PrintSteps& out, const CategoryLineLayout& layout,
                        const ClassRecord& record, const StudentReport& report, int category);

}  // namespace mrv
