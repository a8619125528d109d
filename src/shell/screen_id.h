// The names of all screens. A screen names the next one by its id; the table
// that maps ids to functions lives above all subsystems.
#pragma once

namespace mrv {

enum class ScreenId {
  End,
  Title,
  MainMenu,

  // School set-up
  SetupMenu,
  SetupTeacherName,
  SetupSchoolName,
  SetupAcademicYear,
  SetupTelephone,
  SetupComments,
  SetupTextLines,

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

  // Report entry
  ReportEntryStart,
  CreateReportsMenu,
  ContinueReports,
  // The entry screen; also runs a quick report (student 0) for printing.
  ReportEntry,

  // Printing
  PrintClassChoice,
  PrintReportChoice,
  // After a quick report's entry is confirmed.
  QuickReportPrint,
  PrintMenu,
  PrintStudentChoice,
  // The student number question, without drawing the list again.
  PrintStudentNumber,
  PrintAnother,
  PrintWholeClass,
  PrintSummary,
  QuickReportStart,

  // Deletion
  DeleteAllData,
};

}  // namespace mrv
