// The records of the data files as the program holds them in memory, and
// their limits. Arrays are indexed from 1, as the data is numbered; element
// 0 is unused except where a quick report keeps its student there.
#pragma once

#include <array>
#include <string>

namespace mrv {

constexpr int MAX_CLASSES = 5;
constexpr int MAX_STUDENTS = 36;
constexpr int MAX_CATEGORIES = 3;
constexpr int MAX_REPORT_SETS = 8;
constexpr int MAX_COMMENTS = 28;
constexpr int MAX_GRADES = 8;
constexpr int MAX_TEXT_LINES = 3;

struct SettingsRecord {
  std::string schoolName;
  std::string teacherName;
  std::array<std::string, MAX_TEXT_LINES + 1> textLines;
  std::string academicYear;
  std::string telephone;
  std::array<std::string, MAX_COMMENTS + 1> comments;
  bool operator==(const SettingsRecord&) const = default;
};

struct ClassRecord {
  std::string className;
  std::array<std::string, MAX_CATEGORIES + 1> categoryName;
  std::array<float, MAX_CATEGORIES + 1> categoryWeight{};
  int studentCount = 0;  // 0 to MAX_STUDENTS
  std::array<std::string, MAX_STUDENTS + 1> studentName;  // 0: quick report
  bool operator==(const ClassRecord&) const = default;
};

// Where a student stands in a report set. Only a student with a report
// carries marks, grades and comments in the file.
enum class ReportStatus {
  NotYet,    // not handled yet in this set
  Reported,  // a report was entered
  NoReport,  // no report for this student in this set
};

struct StudentReport {
  ReportStatus status = ReportStatus::NotYet;
  std::array<bool, MAX_COMMENTS + 1> commentMark{};  // comment j chosen
  // Each grade as typed (one to three digits), empty for an empty slot.
  std::array<std::array<std::string, MAX_GRADES + 1>, MAX_CATEGORIES + 1> grades;
  std::string additionalComment1;
  std::string additionalComment2;
  bool operator==(const StudentReport&) const = default;
};

struct ReportSet {
  std::string reportFileName;
  std::string reportDate;
  std::string storedSchoolName;
  std::string storedTeacherName;
  std::array<StudentReport, MAX_STUDENTS + 1> students;  // 0: quick report
  bool operator==(const ReportSet&) const = default;
};

// The records a report set is read into and written from: loading a set
// replaces parts of the settings and the whole class, and saving stamps
// today's date.
struct OpenRecords {
  SettingsRecord settings;
  std::string todayDate;
  ClassRecord classRecord;
  ReportSet reportSet;
};

}  // namespace mrv
