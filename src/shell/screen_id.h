// The names of all screens. A screen names the next one by its id; the table
// that maps ids to functions lives above all subsystems and is indexed by id.
#pragma once

#include <cstddef>

namespace mrv {

enum class ScreenId {
  End,
  // Before the title screen: finishes an erasing that was cut short.
  FinishInterruptedErasing,
  Title,
  MainMenu,

  // School set-up
  SetupMenu,
  TeacherName,
  SchoolName,
  AcademicYear,
  Telephone,
  ProgressComments,
  TextLines,
  Printer,

  // Classes
  ClassMenu,
  ClassCreate,
  ClassList,
  ClassEditMenu,
  ClassView,
  ClassRename,
  StudentAdd,
  StudentEdit,
  StudentDelete,
  GradeCategories,
  // Above the classes, since it imports as the command does.
  ClassImport,

  // Report entry
  CreateProgressReports,
  CreateReportsMenu,
  ContinueReports,
  // The entry screen; also runs a quick report (student 0) for printing.
  ReportEntry,
  // Correcting a complete set: the list of its students, then one of them
  // on the entry screen.
  CorrectStudentChoice,
  ReportCorrection,

  // Printing
  PrintClass,
  PrintReportSet,
  PrintMenu,
  StudentChoice,
  // The student number question, without drawing the list again.
  StudentNumber,
  PrintAnother,
  PrintWholeClass,
  PrintSummary,
  StartQuickReport,
  // After a quick report's entry is confirmed.
  PrintQuickReport,

  // Deletion
  DeleteAllData,
  DeleteReportSet,
  DeleteClass,

  Count  // not a screen: the number of ids
};

constexpr std::size_t SCREEN_COUNT = static_cast<std::size_t>(ScreenId::Count);

}  // namespace mrv
