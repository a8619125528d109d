#include "report_printing/page_averages.h"

#include "records/grade_average.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

std::string figure(float average) {
  std::string text = formatWithTemplate(AVERAGE_FIGURE, {average});
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

bool pageShowsWeightedAverage(const ClassRecord& record) { return categoriesInUse(record) >= 2; }

PageAverages pageAverages(const ClassRecord& record, const StudentReport& report) {
  PageAverages figures;
  const CategoryAverages averages = categoryAverages(record, report);
  for (int category = 1; category <= categoriesInUse(record); ++category)
    figures.category[category] = figure(averages[category]);
  if (pageShowsWeightedAverage(record)) figures.weighted = figure(weightedAverage(record, averages));
  return figures;
}

}  // namespace mrv
