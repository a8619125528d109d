// The data files' layouts, record by record: the one writer that tests and
// fuzzers use to put a file on a disk as the program would have written it.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"

namespace mrv::layouts {

using Records = std::vector<std::string>;

Records operator+(Records a, const Records& b);
std::string quoted(const std::string& text);

// Settings with these school and teacher names, text lines "Text 1" to
// "Text 3", academic year "1993-94", telephone "555-0101" and comments
// `commentPrefix` followed by their number.
SettingsRecord schoolSettings(const std::string& school, const std::string& teacher,
                              const std::string& commentPrefix);

// The settings file: school, teacher, text lines, year and telephone, then
// the 28 comments.
Records settingsRecords(const SettingsRecord& settings);
// A report file's first 29 records: the same, with the set's date first.
Records reportHeadRecords(const std::string& date, const SettingsRecord& settings);
// Class name, the three category names and their weights.
std::string classHeading(const std::string& className, const std::vector<std::string>& categories,
                         const std::vector<int>& weights);
// A class file: the heading with the count at its end, then one record per
// student.
Records classRecords(const std::string& heading, const std::vector<std::string>& students);

// A student of a report set: name and status; with status "A" also the 28
// comment marks, eight grade records (`grades` gives the first ones, the
// rest are empty) and the two additional comments.
Records studentRecords(const std::string& name, const std::string& status,
                       const std::string& marks, const Records& grades,
                       const std::string& comment1, const std::string& comment2);
// One grade slot of the three categories.
std::string gradeRecord(const std::vector<std::string>& grades);
// The comment marks with a "*" at each selected comment.
std::string marksOf(const std::vector<int>& selected);

}  // namespace mrv::layouts
