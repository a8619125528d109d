/*
 * Joins the subsystems into one program by pairing each screen id with the function that runs it.
 * A screen function takes the Program and returns the id of the next screen, so screens name each
 * other by id only and this is where the ids meet the code. For example, key 3 on the main menu
 * returns CreateProgressReports, and the row of that id leads to CreateProgressReportsScreen. The
 * table is constant, and main.cc hands it to runProgram.
 */
#include "app/screen_table.h"

#include "app/main_menu.h"
#include "app/start_recovery.h"
#include "classes/class_screens.h"
#include "deletion/delete_all_data.h"
#include "classes/import/import_screen.h"
#include "deletion/delete_one_screens.h"
#include "report_printing/print_class_screen.h"
#include "report_printing/print_menu_screen.h"
#include "report_printing/print_report_set_screen.h"
#include "report_printing/print_run.h"
#include "report_printing/print_summary_screen.h"
#include "report_printing/print_whole_class_screen.h"
#include "report_printing/student_choice_screen.h"
#include "report_printing/print_class_screen.h"
#include "report_printing/print_menu_screen.h"
#include "report_printing/print_report_set_screen.h"
#include "report_printing/print_run.h"
#include "report_printing/print_summary_screen.h"
#include "report_printing/print_whole_class_screen.h"
#include "report_printing/quick_report.h"
#include "report_printing/student_choice_screen.h"
#include "reports/continue_reports_screen.h"
#include "reports/correct_student_screen.h"
#include "reports/create_progress_reports_screen.h"
#include "reports/create_reports_menu.h"
#include "reports/report_entry_screen.h"
#include "setup/one_value_screens.h"
#include "setup/printer_screen.h"
#include "setup/progress_comments_screen.h"
#include "setup/setup_menu.h"
#include "setup/text_lines_screen.h"
#include "shell/title_screen.h"

namespace mrv {

namespace {

// A new screen needs its id, its function and a row here. An id without a row has a null entry,
// and reaching it makes runScreens throw std::logic_error; End is meant to have none. Four rows go
// through printingScreen, which takes the screen function as a template argument, so each yields a
// function of its own that fits the table like a plain one. The table is built at compile time, so
// no start-up order matters to it.
constexpr ScreenTable SCREENS = makeScreenTable({
    {ScreenId::FinishInterruptedErasing, FinishInterruptedErasingScreen},
    {ScreenId::Title, TitleScreen},
    {ScreenId::MainMenu, MainMenuScreen},
    {ScreenId::SetupMenu, SetupMenuScreen},
    {ScreenId::TeacherName, TeacherNameScreen},
    {ScreenId::SchoolName, SchoolNameScreen},
    {ScreenId::AcademicYear, AcademicYearScreen},
    {ScreenId::Telephone, TelephoneScreen},
    {ScreenId::ProgressComments, ProgressCommentsScreen},
    {ScreenId::TextLines, TextLinesScreen},
    {ScreenId::Printer, PrinterScreen},
    {ScreenId::ClassMenu, ClassMenuScreen},
    {ScreenId::ClassCreate, ClassCreateScreen},
    {ScreenId::ClassList, ClassListScreen},
    {ScreenId::ClassEditMenu, ClassEditMenuScreen},
    {ScreenId::ClassView, ClassViewScreen},
    {ScreenId::ClassRename, ClassRenameScreen},
    {ScreenId::StudentAdd, StudentAddScreen},
    {ScreenId::StudentEdit, StudentEditScreen},
    {ScreenId::StudentDelete, StudentDeleteScreen},
    {ScreenId::GradeCategories, GradeCategoriesScreen},
    {ScreenId::ClassImport, ClassImportScreen},
    {ScreenId::CreateProgressReports, CreateProgressReportsScreen},
    {ScreenId::CreateReportsMenu, CreateReportsMenuScreen},
    {ScreenId::ContinueReports, ContinueReportsScreen},
    {ScreenId::ReportEntry, ReportEntryScreen},
    {ScreenId::CorrectStudentChoice, CorrectStudentChoiceScreen},
    {ScreenId::ReportCorrection, ReportCorrectionScreen},
    {ScreenId::DeleteAllData, DeleteAllDataScreen},
    {ScreenId::DeleteReportSet, DeleteReportSetScreen},
    {ScreenId::DeleteClass, DeleteClassScreen},
    {ScreenId::PrintClass, PrintClassScreen},
    {ScreenId::PrintReportSet, PrintReportSetScreen},
    {ScreenId::PrintMenu, PrintMenuScreen},
    {ScreenId::StudentChoice, StudentChoiceScreen},
    {ScreenId::StudentNumber, printingScreen<StudentNumberScreen>},
    {ScreenId::PrintAnother, PrintAnotherScreen},
    {ScreenId::PrintWholeClass, printingScreen<PrintWholeClassScreen>},
    {ScreenId::PrintSummary, printingScreen<PrintSummaryScreen>},
    {ScreenId::StartQuickReport, StartQuickReportScreen},
    {ScreenId::PrintQuickReport, printingScreen<PrintQuickReportScreen>},
});

}  // namespace

// The reference is to an object with static storage, so it stays valid for the whole run and
// callers need no copy.
const ScreenTable& screenTable() { return SCREENS; }

}  // namespace mrv
