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

CategoryAverages categoryAverages(const ClassRecord& record, const StudentReport& report) {
  CategoryAverages averages{};
  for (int category = 1; category <= categoriesInUse(record); ++category)
    averages[category] = categoryAverage(report, category);
  return averages;
}

// Summed in category order, each product in single precision, as the
// printed figures have always been worked out.
float weightedAverage(const ClassRecord& record, const CategoryAverages& averages) {
  float total = 0;
  for (int category = 1; category <= MAX_CATEGORIES; ++category)
    total += averages[category] * record.categoryWeight[category];
  return total / 100.0f;
}

}  // namespace mrv
