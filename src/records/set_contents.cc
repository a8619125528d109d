/*
 * Turns a class's report files into short texts that tell its sets apart. listSets probes the
 * first fields, then setContentsOfClass loads each set that is not free and contentsOf counts its
 * students. Both lists share their positions, so a slot with nothing to show still gets an empty
 * entry.
 */
#include "records/set_contents.h"

#include "records/report_files.h"

namespace mrv {

namespace {

std::string contentsOf(const OpenRecords& set, ReportSlotState state) {
  const int students = set.classRecord.studentCount;
  int reports = 0, done = 0;
  for (int i = 1; i <= students; ++i) {
    const ReportStatus status = set.reportSet.students[i].status;
    // Each comparison adds 0 or 1. Statuses A, R and empty make reports 1 and done 2: "1 report"
    // if complete, "2 of 3" if incomplete.
    reports += status == ReportStatus::Reported;
    done += status != ReportStatus::NotYet;
  }
  if (state == ReportSlotState::Complete)
    return std::to_string(reports) + (reports == 1 ? " report" : " reports");
  return std::to_string(done) + " of " + std::to_string(students);
}

}  // namespace

std::vector<std::string> setContentsOfClass(DataFiles& files, ClassSlot classSlot,
                                            const std::vector<std::string>& firstFields) {
  std::vector<std::string> contents;
  for (size_t m = 0; m < firstFields.size(); ++m) {
    const ReportSlotState state = reportSlotState(firstFields[m]);
    if (state == ReportSlotState::Unassigned) {
      contents.emplace_back();
      continue;
    }
    // Read into a record of its own: listing a set changes nothing in memory.
    OpenRecords set;
    try {
      // Index 0 of the list is set slot 1.
      loadReportSet(files, classSlot, SetSlot::of(static_cast<int>(m) + 1), set);
      contents.push_back(contentsOf(set, state));
    } catch (const DamagedFile&) {
      // Its first field is listed; choosing it names the damage.
      contents.emplace_back();
    }
  }
  return contents;
}

SetListing listSets(DataFiles& files, ClassSlot classSlot) {
  SetListing listing;
  listing.firstFields = probeReportSlots(files, classSlot);
  listing.contents = setContentsOfClass(files, classSlot, listing.firstFields);
  return listing;
}

}  // namespace mrv
