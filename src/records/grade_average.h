// The averages printed on a report page and in the summary, worked out in
// single precision exactly as the printed figures need them, by one of two
// rules for what holds no grade.
#pragma once

#include <array>
#include <optional>

#include "records/records.h"

namespace mrv {

// What the averages make of an empty grade slot and of a category in use
// that holds no grade. The config file's "blank-grades =" chooses.
enum class BlankGrades {
  // Left out: a category's average is the mean of the grades it holds, and
  // one without a grade has none and is left out of the weighted average,
  // which is then taken over the weights of the categories graded.
  Skip,
  // Counted as 0, the rule of old: the sum of the grades divided by the slot
  // number of the last one, 0 without a grade, and the weighted average
  // over all three weights, divided by 100.
  Zero,
};

// None where there is nothing to take an average of (only under Skip).
using Average = std::optional<float>;

struct GradeAverages {
  std::array<Average, MAX_CATEGORIES + 1> category;  // 1 to 3; 0 for one not in use
  Average weighted;
};

// How many categories are in use: the leading run of named categories.
int categoriesInUse(const ClassRecord& record);

Average categoryAverage(const StudentReport& report, int category, BlankGrades rule);

// The weighted average of the given category averages (0 for a category
// not in use).
Average weightedAverage(const ClassRecord& record,
                        const std::array<Average, MAX_CATEGORIES + 1>& averages, BlankGrades rule);

// The averages of the categories in use (0 for the others) and their
// weighted average.
GradeAverages gradeAverages(const ClassRecord& record, const StudentReport& report,
                            BlankGrades rule);

}  // namespace mrv
