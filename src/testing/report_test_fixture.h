// Data files for the report entry tests: settings, a class and report sets
// written record by record, as the program writes them.
#pragma once

#include <string>
#include <vector>

#include "records/settings_file.h"
#include "testing/data_file_layouts.h"
#include "testing/test_rig.h"

namespace mrv::report_test {

using Lines = layouts::Records;
using layouts::marksOf;
using layouts::operator+;
using layouts::quoted;

inline const std::string SCHOOL = "Hill School";
inline const std::string TEACHER = "Ms Grey";

// Record 1 and the 28 comment records of a report set (the settings file
// has the same records less the date).
inline Lines setHead(const std::string& date, const std::string& school,
                     const std::string& teacher, const std::string& commentPrefix) {
  return layouts::reportHeadRecords(date, layouts::schoolSettings(school, teacher, commentPrefix));
}

// The settings file: comments "Comment 1" to "Comment 28".
inline std::string settingsFile(const std::string& commentPrefix = "Comment ") {
  return fileOf(layouts::settingsRecords(layouts::schoolSettings(SCHOOL, TEACHER, commentPrefix)));
}

// Class record 30 of a set, and the class file of the same class.
inline const std::string CLASS_LINE = "\"Math 7\",\"Tests\",\"Homework\",\"\",60,40,0";

inline std::string classFile(const std::string& heading, const Lines& students) {
  return fileOf(layouts::classRecords(heading, students));
}

// The eleven records of a student with a report; grades[k] holds the
// three categories of slot k+1 as they are written, e.g. "\"90\",\"\",\"\"".
inline Lines reportBlock(const std::string& name, const std::string& marks, const Lines& grades,
                         const std::string& comment) {
  return layouts::studentRecords(name, "A", marks, grades, comment, "");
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
