#include "records/grade_average.h"

#include <cstdlib>

namespace mrv {

int categoriesInUse(const ClassRecord& record) {
  int count = 0;
  while (count < MAX_CATEGORIES && !record.categoryName[count + 1].empty()) ++count;
  return count;
}

// Both rules keep a running sum in single precision; they differ in what
// it is divided by.
Average categoryAverage(const StudentReport& report, int category, BlankGrades rule) {
  float sum = 0;
  float average = 0;
  int graded = 0;
  for (int slot = 1; slot <= MAX_GRADES; ++slot) {
    const std::string& grade = report.grades[category][slot];
    if (grade.empty()) continue;
    sum += static_cast<float>(std::atof(grade.c_str()));
    ++graded;
    average = sum / static_cast<float>(rule == BlankGrades::Zero ? slot : graded);
  }
  if (rule == BlankGrades::Skip && graded == 0) return std::nullopt;
  return average;
}

// Summed in category order, each product in single precision, as the
// printed figures have always been worked out. Under Zero the sum is
// divided by 100 whatever the weights; under Skip by the weights of the
// categories graded, which are all of them, totalling 100, when every
// category holds a grade.
Average weightedAverage(const ClassRecord& record,
                        const std::array<Average, MAX_CATEGORIES + 1>& averages, BlankGrades rule) {
  float total = 0;
  float weights = 0;
  for (int category = 1; category <= MAX_CATEGORIES; ++category) {
    if (!averages[category]) continue;
    total += *averages[category] * record.categoryWeight[category];
    weights += record.categoryWeight[category];
  }
  if (rule == BlankGrades::Zero) return total / 100.0f;
  if (weights > 0) return total / weights;
  return std::nullopt;
}

GradeAverages gradeAverages(const ClassRecord& record, const StudentReport& report,
                            BlankGrades rule) {
  GradeAverages averages;
  const int inUse = categoriesInUse(record);
  for (int category = 1; category <= MAX_CATEGORIES; ++category)
    averages.category[category] =
        category <= inUse ? categoryAverage(report, category, rule) : Average(0.0f);
  averages.weighted = weightedAverage(record, averages.category, rule);
  return averages;
}

}  // namespace mrv
