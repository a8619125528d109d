#include "app/screen_table.h"

#include "classes/class_screens.h"
#include "deletion/delete_all_data.h"
#include "printing/class_run.h"
#include "printing/print_class_choice.h"
#include "printing/print_menu.h"
#include "printing/print_report_choice.h"
#include "printing/quick_report.h"
#include "printing/student_choice.h"
#include "printing/summary_report.h"
#include "reports/continue_reports_screen.h"
#include "reports/create_progress_reports_screen.h"
#include "reports/create_reports_menu.h"
#include "reports/report_entry_screen.h"
#include "setup/comments_screen.h"
#include "setup/one_value_screens.h"
#include "setup/setup_menu.h"
#include "setup/text_lines_screen.h"
#include "shell/main_menu.h"
#include "shell/title_screen.h"

namespace mrv {

namespace {

const ScreenEntry SCREENS[] = {
    {ScreenId::Title, TitleScreen},
    {ScreenId::MainMenu, MainMenu},
    {ScreenId::SetupMenu, SetupMenu},
    {ScreenId::SetupTeacherName, TeacherNameScreen},
    {ScreenId::SetupSchoolName, SchoolNameScreen},
    {ScreenId::SetupAcademicYear, AcademicYearScreen},
    {ScreenId::SetupTelephone, TelephoneScreen},
    {ScreenId::SetupComments, ProgressCommentsScreen},
    {ScreenId::SetupTextLines, TextLinesScreen},
    {ScreenId::ClassMenu, ClassMenu},
    {ScreenId::ClassCreate, ClassCreate},
    {ScreenId::ClassList, ClassList},
    {ScreenId::ClassEditMenu, ClassEditMenu},
    {ScreenId::ClassView, ClassView},
    {ScreenId::ClassRename, ClassRename},
    {ScreenId::StudentAdd, StudentAdd},
    {ScreenId::StudentEdit, StudentEdit},
    {ScreenId::StudentDelete, StudentDelete},
    {ScreenId::GradeCategories, GradeCategories},
    {ScreenId::ReportEntryStart, CreateProgressReportsScreen},
    {ScreenId::CreateReportsMenu, CreateReportsMenu},
    {ScreenId::ContinueReports, ContinueReportsScreen},
    {ScreenId::ReportEntry, ReportEntryScreen},
    {ScreenId::DeleteAllData, DeleteAllData},
    {ScreenId::PrintClassChoice, PrintClassScreen},
    {ScreenId::PrintReportChoice, PrintReportSetScreen},
    {ScreenId::PrintMenu, PrintMenuScreen},
    {ScreenId::PrintStudentChoice, StudentChoiceScreen},
    {ScreenId::PrintStudentNumber, StudentNumberScreen},
    {ScreenId::PrintAnother, PrintAnotherPrompt},
    {ScreenId::PrintWholeClass, PrintWholeClassScreen},
    {ScreenId::PrintSummary, PrintSummaryScreen},
    {ScreenId::QuickReportStart, startQuickReport},
    {ScreenId::QuickReportPrint, printQuickReport},
};

}  // namespace

std::span<const ScreenEntry> screenTable() { return SCREENS; }

}  // namespace mrv
