/*
 * Spells the data file names from class and report numbers, without checking a number against the
 * two limits.
 */
#include "storage/file_names.h"

namespace mrv {

constexpr int CLASS_FILES = 5;
constexpr int REPORT_FILES_PER_CLASS = 8;

std::string classFileName(int classNumber) { return "class" + std::to_string(classNumber); }

std::string reportFileName(int classNumber, int reportNumber) {
  return classFileName(classNumber) + ".R" + std::to_string(reportNumber);
}

// Settings, then classes, then reports class by class: 1 + 5 + 5 * 8 names, ending with class5.R8.
std::vector<std::string> dataFileNames() {
  std::vector<std::string> names{SETTINGS_FILE};
  for (int c = 1; c <= CLASS_FILES; ++c) names.push_back(classFileName(c));
  for (int c = 1; c <= CLASS_FILES; ++c)
    for (int r = 1; r <= REPORT_FILES_PER_CLASS; ++r) names.push_back(reportFileName(c, r));
  return names;
}

}  // namespace mrv
