/*
 * Gives the averages as bare texts, using the page's own template and rules so that both show the
 * same figures. pageAverages works them out once and leaves empty what the page does not print.
 */
#include "report_printing/page_averages.h"

#include "records/grade_average.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

std::string figure(const Average& average) {
  if (!average) return "";
  std::string text = formatWithTemplate(AVERAGE_FIGURE, {*average});
  // Drops the padding the template puts before a short number: " 84.3" becomes "84.3".
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

bool pageShowsWeightedAverage(const ClassRecord& record) { return categoriesInUse(record) >= 2; }

std::string weightedAverageText(const Average& weighted) {
  return weighted ? formatWithTemplate(PAGE_WEIGHTED_AVERAGE, {*weighted})
                  : "WEIGHTED AVERAGE: none";
}

PageAverages pageAverages(const ClassRecord& record, const StudentReport& report,
                          BlankGrades rule) {
  PageAverages figures;
  const GradeAverages averages = gradeAverages(record, report, rule);
  // Categories past those in use keep their empty text.
  for (int category = 1; category <= categoriesInUse(record); ++category)
    figures.category[category] = figure(averages.category[category]);
  if (pageShowsWeightedAverage(record)) figures.weighted = figure(averages.weighted);
  return figures;
}

}  // namespace mrv
