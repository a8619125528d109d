// The averages printed on a report page and in the summary, worked out in
// single precision exactly as the printed figures need them.
#pragma once

#include <array>

#include "records/records.h"

namespace mrv {

// One average per category, 1 to 3; element 0 is unused.
using CategoryAverages = std::array<float, MAX_CATEGORIES + 1>;

// How many categories are in use: the leading run of named categories.
int categoriesInUse(const ClassRecord& record);

// The running sum of the non-empty grades divided by the slot number of the
// last non-empty one, so gaps count as slots; 0 when there is no grade.
float categoryAverage(const StudentReport& report, int category);

// The averages of the categories in use; 0 for the others.
CategoryAverages categoryAverages(const ClassRecord& record, const StudentReport& report);

// The averages weighted by the class's percentages. Categories not in use
// pass an average of 0.
float weightedAverage(const ClassRecord& record, const CategoryAverages& averages);

}  // namespace mrv
