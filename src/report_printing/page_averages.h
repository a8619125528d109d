// The averages a student's report page prints, as figures to pass on
// elsewhere: worked out and rounded by the very code the page uses.
#pragma once

#include <array>
#include <string>

#include "records/grade_average.h"
#include "records/records.h"

namespace mrv {

// An average on the page: three places before the point, one after.
inline const std::string AVERAGE_FIGURE = "###.#";
inline const std::string PAGE_AVERAGE = "Average: " + AVERAGE_FIGURE;
inline const std::string PAGE_WEIGHTED_AVERAGE = "WEIGHTED AVERAGE: " + AVERAGE_FIGURE;

// The weighted-average line's text from its column: the figure, or "none"
// when no category holds a grade.
std::string weightedAverageText(const Average& weighted);

// The page has a weighted-average line only when two categories or more
// are in use.
bool pageShowsWeightedAverage(const ClassRecord& record);

// The figures without the blanks that align them ("84.3"); empty where the
// page prints none: a category not in use, a weighted average the page has
// no line for, and where the page says "no grades" or "none".
struct PageAverages {
  std::array<std::string, MAX_CATEGORIES + 1> category;  // 1 to 3
  std::string weighted;
};
PageAverages pageAverages(const ClassRecord& record, const StudentReport& report,
                          BlankGrades rule);

}  // namespace mrv
