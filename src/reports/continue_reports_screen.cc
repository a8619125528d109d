/*
 * Turns one keypress into the next screen for the class already held in the report work. The key
 * picks a slot, a probe of the slot's file gives its state, and the state decides between refusal,
 * correction and entry. Both ways forward run openSet first, which puts the set into the shared
 * program state that the next screen works from.
 */
#include "reports/continue_reports_screen.h"

#include "records/report_files.h"
#include "records/set_contents.h"
#include "reports/report_work.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"

namespace mrv {

namespace {

const std::string REPORT_PROMPT = "Select a report to complete              ";

const ReportDateList SETS_TO_CONTINUE{"Create Reports : ", "Continue with previous set of reports",
                                      "Report Status/Dates"};

void drawReportDates(Program& program) {
  const SetListing sets = listSets(program.files, reportWork(program).classSlot);
  drawReportDateList(program.console, program.state, SETS_TO_CONTINUE,
                     program.state.classRecord.className, sets.firstFields, sets.contents);
}

// The first student not yet handled. A set in which every student has been
// handled starts past the last one and is therefore saved as complete.
int firstUnhandledStudent(const ProgramState& state) {
  int count = state.classRecord.studentCount;
  for (int i = 1; i <= count; ++i)
    if (state.reportSet.students[i].status == ReportStatus::NotYet) return i;
  // Students count from 1, so three handled students give 4 and a set without students gives 1.
  return count + 1;
}

void openSet(Program& program, SetSlot setSlot) {
  ProgramState& state = program.state;
  ReportWork& work = reportWork(program);
  loadReportSet(program.files, work.classSlot, setSlot, state);
  // Needs the load above: the count and statuses scanned here are those of the set just read.
  work.startStudent = firstUnhandledStudent(state);
  state.reportSet.reportFileName = reportFileName(work.classSlot, setSlot);
}

}  // namespace

ScreenId ContinueReportsScreen(Program& program) {
  drawReportDates(program);
  for (;;) {
    Key key = readSlotKey(program.console, REPORT_PROMPT, 55);
    // 9 is a way back but also lies past the last slot, so this test must come before the range
    // check, which would beep.
    if (isWayBack(key)) return ScreenId::CreateReportsMenu;
    int reportNumber = keyValue(key);
    if (reportNumber < 1 || reportNumber > MAX_REPORT_SETS) {
      program.console.beep();
      continue;
    }
    const SetSlot setSlot = SetSlot::of(reportNumber);
    std::string firstField = probeReportSlot(program.files, reportWork(program).classSlot, setSlot);
    switch (reportSlotState(firstField)) {
      case ReportSlotState::Unassigned:
        refuseSlot(program.console, "Report is unassigned");
        break;
      case ReportSlotState::Complete:
        // Complete is final for entry, but a student can still be put right.
        program.console.beep();
        // Without a yes the loop waits for another key, and no set has been loaded yet.
        if (!confirmOnRow24(program.console, "Report is complete. Correct a student? (Y/N)"))
          break;
        openSet(program, setSlot);
        return ScreenId::CorrectStudentChoice;
      case ReportSlotState::Incomplete:
        openSet(program, setSlot);
        return ScreenId::ReportEntry;
    }
  }
}

}  // namespace mrv
