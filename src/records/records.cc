/*
 * Limits a record's student count to 0 through 36: 40 gives 36, -1 gives 0.
 */
#include "records/records.h"

#include <cmath>

namespace mrv {

int studentCountOf(const ClassRecord& record) {
  const float count = std::round(record.studentCount);
  if (!(count > 0)) return 0;
  return count > MAX_STUDENTS ? MAX_STUDENTS : static_cast<int>(count);
}

}  // namespace mrv
