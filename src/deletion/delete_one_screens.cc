/*
 * Runs the two screens that free a single report set or a single class. Each draws its list once,
 * then loops on a slot key: a key that names no slot or a free slot is refused, and a used slot
 * leads to a Y/N question. A yes goes through deleteAfterCopy, which frees the slot only once an
 * archive has been made. Success returns the screen's own id so that it starts afresh, while a no
 * or a failed copy stays in the loop.
 */
#include "deletion/delete_one_screens.h"

#include <functional>

#include "classes/class_assignments.h"
#include "deletion/erasing.h"
#include "deletion/single_deletion.h"
#include "records/class_files.h"
#include "records/report_files.h"
#include "records/set_contents.h"
#include "reports/report_work.h"
#include "shell/screen_kit.h"
#include "shell/slot_list.h"
#include "storage/data_archive.h"

namespace mrv {

namespace {

const std::string SET_PROMPT = "Select a report to delete                ";
const std::string CLASS_PROMPT = "Select a class to delete ( 1-5 )        ";

// The copy first; without it nothing is deleted and row 25 says why.
bool deleteAfterCopy(Program& program, const std::function<void()>& free) {
  const ArchiveOutcome copy = archiveDataFiles(program);
  if (!copy.made) {
    program.console.showNoticeUntilKey("Nothing was deleted: the copy in " + ARCHIVE_FOLDER +
                                       "/ could not be made (" + copy.reason + ").");
    return false;
  }
  free();
  // The notice has to outlast the redraw of the list, because the caller restarts its screen right
  // after this.
  program.console.showNoticeUntilKey(deletionUndoNotice(copy.name));
  return true;
}

const ReportDateList SETS_TO_DELETE{"Create Reports : ", "Delete a set of reports",
                                    "Report Status/Dates"};

void drawSets(Program& program) {
  // The files are read again on each run of the screen, so a set just deleted is listed as
  // unassigned.
  const SetListing sets = listSets(program.files, reportWork(program).classSlot);
  drawReportDateList(program.console, program.state, SETS_TO_DELETE,
                     program.state.classRecord.className, sets.firstFields, sets.contents);
}

// One set gives "1 report set"; 0 and 2 give "0 report sets" and "2 report sets".
std::string setsWords(int sets) {
  return std::to_string(sets) + (sets == 1 ? " report set" : " report sets");
}

}  // namespace

std::string deletionUndoNotice(const std::string& archiveName) {
  return "Restoring " + ARCHIVE_FOLDER + "/" + archiveName +
         " (merivane restore) undoes this deletion";
}

ScreenId DeleteReportSetScreen(Program& program) {
  Console& console = program.console;
  const ClassSlot classSlot = reportWork(program).classSlot;
  drawSets(program);
  // The list needs no redraw inside the loop, since each path that comes round again has left the
  // files unchanged.
  for (;;) {
    const Key key = readSlotKey(console, SET_PROMPT, 53);
    if (isWayBack(key)) return ScreenId::CreateReportsMenu;
    const SetSlot setSlot = SetSlot::of(keyValue(key));
    if (!setSlot.chosen()) {
      console.beep();
      continue;
    }
    const std::string first = probeReportSlot(program.files, classSlot, setSlot);
    // Checked before the question, so a free slot never costs a copy of all the data files.
    if (reportSlotState(first) == ReportSlotState::Unassigned) {
      refuseSlot(console, "Report is unassigned");
      continue;
    }
    if (!confirmOnRow24(console, "Delete report set " + key + "? (Y/N)")) continue;
    // Once a set is deleted the screen begins again, so that each run of
    // it writes at most once, at its end.
    if (deleteAfterCopy(program, [&] { freeReportSet(program.files, classSlot, setSlot); }))
      return ScreenId::DeleteReportSet;
  }
}

ScreenId DeleteClassScreen(Program& program) {
  Console& console = program.console;
  drawClassAssignments(program, "Delete a Class");
  for (;;) {
    const Key key = readSlotKey(console, CLASS_PROMPT, 61);
    if (isWayBack(key)) return ScreenId::ClassMenu;
    const ClassSlot classSlot = ClassSlot::of(keyValue(key));
    if (!classSlot.chosen()) {
      console.beep();
      continue;
    }
    if (readClassTitle(program.files, classSlot) == FREE_MARKER) {
      refuseSlot(console, "Class is unassigned");
      continue;
    }
    // Incomplete sets count as well: a class with one complete and one incomplete set, its other
    // slots free, is said to hold 2 report sets.
    int sets = 0;
    for (const std::string& first : probeReportSlots(program.files, classSlot))
      sets += reportSlotState(first) != ReportSlotState::Unassigned;
    const std::string question =
        "Class " + key + " holds " + setsWords(sets) + ". Delete it? (Y/N)";
    if (!confirmOnRow24(console, question)) continue;
    // freeClass frees the report files along with the class file, which is why the question above
    // names how many sets go too.
    if (deleteAfterCopy(program, [&] { freeClass(program.files, classSlot); }))
      return ScreenId::DeleteClass;
  }
}

}  // namespace mrv
