// For the printing tests: report sets built in memory or as report file
// bytes, and printed output cut into lines.
#pragma once

#include <string>
#include <vector>

#include "records/report_files.h"
#include "shell/state.h"
#include "testing/data_file_layouts.h"
#include "testing/test_rig.h"

namespace mrv {

struct FixtureStudent {
  std::string name;
  std::string status = "A";
  std::vector<int> comments = {};                     // the selected ones
  std::vector<std::vector<std::string>> grades = {};  // per category, slot 1 first
  std::string comment1 = {};
  std::string comment2 = {};
};

struct FixtureSet {
  std::string date = "Dec 17,1993";
  std::string academicYear = "1993-1994";
  std::string telephone = "555-0142";
  std::string className = "Science 7B";
  std::vector<std::string> categories = {"GRADES", "", ""};
  std::vector<int> weights = {100, 0, 0};
  std::vector<FixtureStudent> students;
};

inline std::string commentText(int k) { return "Standard comment number " + std::to_string(k); }

inline std::string inQuotes(const std::string& text) { return layouts::quoted(text); }

inline std::string classHeadingOf(const FixtureSet& set) {
  return layouts::classHeading(set.className, set.categories, set.weights);
}

// The report file that the entry screens would have written for `set`.
inline std::string reportFileBytes(const FixtureSet& set) {
  SettingsRecord head;
  head.schoolName = "Old School";
  head.teacherName = "Old Teacher";
  head.textLines = {"", "t1", "t2", "t3"};
  head.academicYear = set.academicYear;
  head.telephone = set.telephone;
  for (int k = 1; k <= MAX_COMMENTS; ++k) head.comments[k] = commentText(k);
  layouts::Records records = layouts::reportHeadRecords(set.date, head);
  records.push_back(classHeadingOf(set));
  records.push_back(std::to_string(set.students.size()));
  for (const FixtureStudent& s : set.students) {
    layouts::Records grades;
    for (size_t slot = 0; slot < MAX_GRADES; ++slot) {
      std::vector<std::string> slotGrades;
      for (size_t c = 0; c < MAX_CATEGORIES; ++c)
        slotGrades.push_back(c < s.grades.size() && slot < s.grades[c].size() ? s.grades[c][slot] : "");
      grades.push_back(layouts::gradeRecord(slotGrades));
    }
    records = layouts::operator+(std::move(records),
                                 layouts::studentRecords(s.name, s.status, layouts::marksOf(s.comments),
                                                         grades, s.comment1, s.comment2));
  }
  return fileOf(records);
}

// The same set put straight into memory, as loading it would.
inline void putInMemory(const FixtureSet& set, ProgramState& state) {
  state.reportSet.reportDate = set.date;
  state.settings.academicYear = set.academicYear;
  state.settings.telephone = set.telephone;
  for (int k = 1; k <= MAX_COMMENTS; ++k) state.settings.comments[k] = commentText(k);
  state.classRecord.className = set.className;
  for (int c = 1; c <= MAX_CATEGORIES; ++c) {
    state.classRecord.categoryName[c] = set.categories[c - 1];
    state.classRecord.categoryWeight[c] = static_cast<float>(set.weights[c - 1]);
  }
  state.classRecord.studentCount = static_cast<int>(set.students.size());
  for (size_t i = 0; i < set.students.size(); ++i) {
    const FixtureStudent& s = set.students[i];
    state.classRecord.studentName[i + 1] = s.name;
    StudentReport& report = state.reportSet.students[i + 1];
    report = StudentReport{};
    report.status = statusOfText(s.status);
    for (int k : s.comments) report.commentMark[k] = true;
    for (size_t c = 0; c < s.grades.size(); ++c)
      for (size_t slot = 0; slot < s.grades[c].size(); ++slot)
        report.grades[c + 1][slot + 1] = s.grades[c][slot];
    report.additionalComment1 = s.comment1;
    report.additionalComment2 = s.comment2;
  }
}

// Printed output cut at each line end; a form feed stays where it was sent.
inline std::vector<std::string> printedLines(const std::string& output) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : output) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// `text` placed at `column` (counted from 1) of a blank line.
inline std::string at(int column, const std::string& text) {
  return std::string(static_cast<size_t>(column - 1), ' ') + text;
}

// A line holding each text at its column (counted from 1), blanks between.
inline std::string placed(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    line.resize(static_cast<size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// The class file and report file of `set` on the rig's disk.
inline void putSetOnDisk(TestRig& rig, int classNumber, int reportNumber, const FixtureSet& set) {
  std::vector<std::string> names;
  for (const FixtureStudent& s : set.students) names.push_back(s.name);
  rig.disk.put("class" + std::to_string(classNumber), fileOf(layouts::classRecords(classHeadingOf(set), names)));
  rig.disk.put("class" + std::to_string(classNumber) + ".R" + std::to_string(reportNumber),
               reportFileBytes(set));
}

}  // namespace mrv
