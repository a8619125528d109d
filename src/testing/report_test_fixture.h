// Data files for the report entry tests: settings, a class and report sets
// written record by record, as the program writes them.
#pragma once

#include <string>
#include <vector>

#include "setup/settings_file.h"
#include "testing/test_rig.h"

namespace mrv::report_test {

using Lines = std::vector<std::string>;

inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Record 1 and the 28 comment records of a report set (the settings file
// has the same records less the date).
inline Lines setHead(const std::string& date, const std::string& school,
                     const std::string& teacher, const std::string& commentPrefix) {
  Lines lines{quoted(date) + "," + quoted(school) + "," + quoted(teacher) +
              ",\"Text 1\",\"Text 2\",\"Text 3\",\"1993-94\",\"555-0101\""};
  for (int i = 1; i <= 28; ++i) lines.push_back(quoted(commentPrefix + std::to_string(i)));
  return lines;
}

inline const std::string SCHOOL = "Hill School";
inline const std::string TEACHER = "Ms Grey";

// The settings file: comments "Comment 1" to "Comment 28".
inline std::string settingsFile(const std::string& commentPrefix = "Comment ") {
  Lines lines = setHead("", SCHOOL, TEACHER, commentPrefix);
  lines[0] = lines[0].substr(3);  // no date field
  return fileOf(lines);
}

// Class record 30 of a set, and the class file of the same class.
inline const std::string CLASS_LINE = "\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0";

inline std::string classFile(const std::string& heading, const Lines& students) {
  Lines lines{heading + "," + std::to_string(students.size())};
  for (const std::string& name : students) lines.push_back(quoted(name));
  return fileOf(lines);
}

// The eleven records of a student with a report; grades[k] holds the
// three categories of slot k+1 as they are written, e.g. "\"90\",\"\",\"\"".
inline Lines reportBlock(const std::string& name, const std::string& marks, const Lines& grades,
                         const std::string& comment) {
  Lines lines{quoted(name) + ",\"A\"", quoted(marks)};
  for (int k = 0; k < 8; ++k)
    lines.push_back(k < static_cast<int>(grades.size()) ? grades[k] : "\"\",\"\",\"\"");
  lines.push_back(quoted(comment) + ",\"\"");
  return lines;
}

inline std::string marksOf(const std::vector<int>& numbers) {
  std::string marks(28, '0');
  for (int n : numbers) marks[n - 1] = '*';
  return marks;
}

inline const std::string NO_MARKS(28, '0');

// A rig with the settings file, loaded as the main menu would, and class 1
// "Math 7" holding `students`.
inline void installClass(TestRig& rig, const Lines& students) {
  rig.disk.put("mrv3.dat", settingsFile());
  loadSettings(rig.files, rig.program.state.settings);
  rig.disk.put("class1", classFile(CLASS_LINE, students));
}

}  // namespace mrv::report_test
