// The averages printed on a report page and in the summary, worked out in
// single precision exactly as the printed figures need them.
#pragma once

#include "records/records.h"

namespace mrv {

// How many categories are in use: the leading run of named categories.
int categoriesInUse(const ClassRecord& record);

// The running sum of the non-empty grades divided by the slot number of the
// last non-empty one, so gaps count as slots; 0 when there is no grade.
float categoryAverage(const StudentReport& report, int category);

// The three averages weighted by the class's percentages. Categories not in
// use pass an average of 0.
float weightedAverage(const ClassRecord& record, float average1, float average2,
                      float average3);

}  // namespace mrv
