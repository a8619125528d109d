/*
 * Keeps the student list on the screen while pages are printed one by one. The list is drawn once;
 * a page leads to the print-another question, and Yes goes back to the number prompt, not to the
 * screen that draws the list. Enter at the prompt leads to the print menu, Escape to PrintClass.
 */
#include "report_printing/student_choice_screen.h"

#include "report_printing/print_run.h"
#include "report_printing/report_page.h"
#include "reports/student_list.h"
#include "shell/screen_kit.h"
#include "storage/output_template.h"

namespace mrv {

ScreenId StudentChoiceScreen(Program& program) {
  drawStudentList(program.console, program.state);
  return ScreenId::StudentNumber;
}

ScreenId StudentNumberScreen(Program& program) {
  Console& console = program.console;
  ProgramState& state = program.state;
  for (;;) {
    writeAt(console, 20, 20, colours::NORMAL, "Select a student #  [  ] ");
    writeAt(console, 21, 20, "When printing use F10 to cancel");
    const FieldResult result = editDigitField(console, 20, 41, 2);
    console.hideCursor();
    if (result.isEnter()) return ScreenId::PrintMenu;
    if (result.isEscape()) return ScreenId::PrintClass;
    // 0 is refused along with the numbers past the class, as slot 0 belongs to the quick report.
    // The range is checked before the number indexes students[].
    const int student = static_cast<int>(result.value());
    if (student < 1 || student > state.classRecord.studentCount) {
      console.beep();
      continue;
    }
    if (state.reportSet.students[student].status == ReportStatus::NoReport) {
      console.beep();
      writeAt(console, 22, 20, "No Report Available     ");
      continue;
    }
    // The list stays on the screen while the page prints; printed or cut
    // short by F10, the page leads to the print-another question.
    console.refresh();
    printStudentReport(program, student);
    endPrintRun(program, PrintRun::OneStudent, student);
    return ScreenId::PrintAnother;
  }
}

ScreenId PrintAnotherScreen(Program& program) {
  // Row 22 may still hold "No Report Available"; the question is written over it, with trailing
  // blanks to clear the rest.
  const YesNoQuestion question{.text = "Print another (Y/N) ?            ",
                               .row = 22,
                               .textColumn = 20,
                               .colour = colours::NORMAL,
                               .answerColumn = 44};
  return askYesNo(program.console, question) == YesNoAnswer::Yes ? ScreenId::StudentNumber
                                                                  : ScreenId::PrintMenu;
}

}  // namespace mrv
