// The keys a teacher types for a school year, from the main menu back to
// it: classes with their students and categories, report sets entered in
// full, and the printing of every class and summary.
#pragma once

#include <string>

namespace mrv::bench {

constexpr int CLASSES = 5;
constexpr int STUDENTS = 36;
constexpr int SETS = 8;

// A new class in the lowest free slot (`slot`): its name, `students`
// students and three weighted categories.
std::string newClassKeys(int slot, int students);
// A new report set of class `slot`, every student with a full report:
// all 24 standard comment fields, all eight grades of each category and an
// additional comment of the full 75 characters.
std::string fullReportSetKeys(int slot, int students);
// The keys up to the printer-ready prompt of "Print All Class Reports",
// for report set `set` of class `slot`.
std::string toClassPrintKeys(int slot, int set);
// Every page of each set of class `slot` and each set's summary.
std::string printClassKeys(int slot, int sets);

}  // namespace mrv::bench
