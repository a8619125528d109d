/*
 * Builds the records of settings, class and report files as plain texts, without line ends or byte
 * 26, which whoever writes the file has to add. The settings and report heads share settingsHead
 * and withComments, so a change to their fields reaches both layouts. Larger files are put
 * together by joining the record lists with operator+.
 */
#include "testing/data_file_layouts.h"

namespace mrv::layouts {

// Records is only another name for a std::vector, so argument-dependent lookup does not search
// this namespace: code outside it needs a using for this operator.
Records operator+(Records a, const Records& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The text goes in as it stands. Field turns a double quote into an apostrophe, this does not, so
// the text must not hold one.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

SettingsRecord schoolSettings(const std::string& school, const std::string& teacher,
                              const std::string& commentPrefix) {
  SettingsRecord settings;
  settings.schoolName = school;
  settings.teacherName = teacher;
  // Entry 0 is a filler: the lines are numbered from 1, and settingsHead writes 1 to 3.
  settings.textLines = {"", "Text 1", "Text 2", "Text 3"};
  settings.academicYear = "1993-94";
  settings.telephone = "555-0101";
  for (int i = 1; i <= MAX_COMMENTS; ++i) settings.comments[i] = commentPrefix + std::to_string(i);
  return settings;
}

namespace {

std::string settingsHead(const SettingsRecord& s) {
  return quoted(s.schoolName) + "," + quoted(s.teacherName) + "," + quoted(s.textLines[1]) + "," +
         quoted(s.textLines[2]) + "," + quoted(s.textLines[3]) + "," + quoted(s.academicYear) +
         "," + quoted(s.telephone);
}

Records withComments(std::string head, const SettingsRecord& settings) {
  Records records{std::move(head)};
  for (int i = 1; i <= MAX_COMMENTS; ++i) records.push_back(quoted(settings.comments[i]));
  return records;
}

}  // namespace

Records settingsRecords(const SettingsRecord& settings) {
  return withComments(settingsHead(settings), settings);
}

Records reportHeadRecords(const std::string& date, const SettingsRecord& settings) {
  // The date joins the first record instead of forming its own, so the number of records is the
  // same as for the settings.
  return withComments(quoted(date) + "," + settingsHead(settings), settings);
}

std::string classHeading(const std::string& className, const std::vector<std::string>& categories,
                         const std::vector<int>& weights) {
  // "Math 7" with GRADES and two empty names, weights 100, 0 and 0, gives "Math
  // 7","GRADES","","",100,0,0. The sizes of the lists are not checked.
  std::string heading = quoted(className);
  for (const std::string& name : categories) heading += "," + quoted(name);
  for (int weight : weights) heading += "," + std::to_string(weight);
  return heading;
}

Records classRecords(const std::string& heading, const std::vector<std::string>& students) {
  // The count is taken from the list, so it agrees with the records that follow; no students gives
  // a heading ending in 0.
  Records records{heading + "," + std::to_string(students.size())};
  for (const std::string& name : students) records.push_back(quoted(name));
  return records;
}

Records studentRecords(const std::string& name, const std::string& status,
                       const std::string& marks, const Records& grades,
                       const std::string& comment1, const std::string& comment2) {
  Records records{quoted(name) + "," + quoted(status)};
  // With any other status the marks, grades and comments passed in are ignored.
  if (status != "A") return records;
  records.push_back(quoted(marks));
  // Writes MAX_GRADES records in every case: missing ones are filled with empty grades, and
  // surplus ones are dropped.
  for (size_t slot = 0; slot < MAX_GRADES; ++slot)
    records.push_back(slot < grades.size() ? grades[slot] : gradeRecord({}));
  records.push_back(quoted(comment1) + "," + quoted(comment2));
  return records;
}

std::string gradeRecord(const std::vector<std::string>& grades) {
  std::string record;
  for (size_t c = 0; c < MAX_CATEGORIES; ++c)
    record += (c ? "," : "") + quoted(c < grades.size() ? grades[c] : "");
  return record;
}

std::string marksOf(const std::vector<int>& selected) {
  std::string marks(MAX_COMMENTS, '0');
  // Comments are numbered from 1, so {1, 3} gives "*0*" and then zeros. A number outside 1 to
  // MAX_COMMENTS would index outside the text; a repeated one changes nothing.
  for (int n : selected) marks[static_cast<size_t>(n - 1)] = '*';
  return marks;
}

}  // namespace mrv::layouts
