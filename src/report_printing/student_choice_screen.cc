#include "report_printing/student_choice_screen.h"

#include "report_printing/print_run.h"
#include "report_printing/report_page.h"
#include "shell/screen_kit.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

constexpr int LIST_ROWS = MAX_STUDENTS / 2;

const std::string LIST_ROW = "  ##  \\                       \\     ##  \\                        \\";

// Positions beyond the student count show only their number, whatever an
// earlier, larger set left behind.
const std::string& nameOf(const ProgramState& state, int student) {
  static const std::string none;
  return student <= state.classRecord.studentCount ? state.classRecord.studentName[student]
                                                      : none;
}

bool hasReport(const ProgramState& state, int student) {
  return student <= state.classRecord.studentCount &&
         state.reportSet.students[student].status == ReportStatus::Reported;
}

}  // namespace

ScreenId StudentChoiceScreen(Program& program) {
  Console& console = program.console;
  const ProgramState& state = program.state;
  console.clearScreen();
  console.setColour(colours::TITLE);
  for (int i = 1; i <= LIST_ROWS; ++i) {
    const int right = i + LIST_ROWS;
    console.moveCursor(i, 1);
    console.writeLine(formatWithTemplate(LIST_ROW, {i, nameOf(state, i), right, nameOf(state, right)}));
  }
  console.setColour(colours::VALUE);
  for (int i = 1; i <= LIST_ROWS; ++i) {
    if (hasReport(state, i)) writeAt(console, i, 1, "*");
    if (hasReport(state, i + LIST_ROWS)) writeAt(console, i, 34, "*");
  }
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

ScreenId PrintAnotherPrompt(Program& program) {
  Console& console = program.console;
  for (;;) {
    writeAt(console, 22, 20, colours::NORMAL, "Print another (Y/N) ?            ");
    const Key key = readKeyAt(console, 22, 44);
    if (isLetter(key, 'N')) return ScreenId::PrintMenu;
    if (isLetter(key, 'Y')) return ScreenId::StudentNumber;
    console.beep();
  }
}

}  // namespace mrv
