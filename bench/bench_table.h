// One row of the benchmark's table: a figure, the program's value,
// dialog's, their ratio and the goal. Every part of the benchmark prints
// its rows through here so that the columns line up.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace mrv::bench {

inline void printRow(const std::string& figure, const std::string& program,
                     const std::string& dialog, const std::string& ratio,
                     const std::string& goal) {
  std::printf("%-58s %-12s %-12s %-8s %s\n", figure.c_str(), program.c_str(), dialog.c_str(),
              ratio.c_str(), goal.c_str());
  std::fflush(stdout);
}

inline void printHeader() {
  printRow("figure", "program", "dialog", "ratio", "goal");
  printRow(std::string(58, '-'), std::string(12, '-'), std::string(12, '-'), std::string(8, '-'),
           "----");
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The value below which `fraction` of the values lie.
inline double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

inline std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

inline std::string ratioText(double program, double other) {
  return other > 0 ? fixed(program / other, 2) + "x" : "-";
}

}  // namespace mrv::bench
