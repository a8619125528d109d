/*
 * Shows the students of the set already loaded and asks until a number in range is typed, which it
 * hands to the correction screen as currentStudent; leaving the field without a number goes back
 * to the list of sets.
 */
#include "reports/correct_student_screen.h"

#include "reports/report_work.h"
#include "reports/student_list.h"
#include "shell/screen_kit.h"

namespace mrv {

ScreenId CorrectStudentChoiceScreen(Program& program) {
  Console& console = program.console;
  const ProgramState& state = program.state;
  drawStudentList(console, state);
  for (;;) {
    // The opening bracket falls in column 40, so the two digits belong in 41 and 42, where the
    // edit starts.
    writeAt(console, 20, 20, colours::NORMAL, "Select a student #  [  ] ");
    writeAt(console, 21, 20, "to correct in the set of " + state.reportSet.reportDate);
    const FieldResult result = editDigitField(console, 20, 41, 2);
    console.hideCursor();
    if (!result.isTyped()) return ScreenId::ContinueReports;
    const int student = static_cast<int>(result.value());
    if (student < 1 || student > state.classRecord.studentCount) {
      console.beep();
      writeAt(console, 20, 41, "  ");
      continue;
    }
    reportWork(program).currentStudent = student;
    return ScreenId::ReportCorrection;
  }
}

}  // namespace mrv
