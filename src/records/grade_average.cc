#include "records/grade_average.h"

#include <cstdlib>

namespace mrv {

int categoriesInUse(const ClassRecord& record) {
  int count = 0;
  while (count < MAX_CATEGORIES && !record.categoryName[count + 1].empty()) ++count;
  return count;
}

float categoryAverage(const StudentReport& report, int category) {
  float sum = 0;
  float average = 0;
  for (int slot = 1; slot <= MAX_GRADES; ++slot) {
    const std::string& grade = report.grades[category][slot];
    if (grade.empty()) continue;
    sum += static_cast<float>(std::atof(grade.c_str()));
    average = sum / static_cast<float>(slot);
  }
  return average;
}

float weightedAverage(const ClassRecord& record, float average1, float average2,
                      float average3) {
  float total = average1 * record.categoryWeight[1] + average2 * record.categoryWeight[2] +
                average3 * record.categoryWeight[3];
  return total / 100.0f;
}

}  // namespace mrv
