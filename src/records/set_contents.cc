#include "records/set_contents.h"

#include "records/report_files.h"

namespace mrv {

namespace {

std::string contentsOf(const OpenRecords& set, ReportSlotState state) {
  const int students = studentCountOf(set.classRecord);
  int reports = 0, done = 0;
  for (int i = 1; i <= students; ++i) {
    const std::string& status = set.reportSet.students[i].status;
    reports += status == "A";
    done += !status.empty();
  }
  if (state == ReportSlotState::Complete)
    return std::to_string(reports) + (reports == 1 ? " report" : " reports");
  return std::to_string(done) + " of " + std::to_string(students);
}

}  // namespace

std::vector<std::string> setContentsOfClass(DataFiles& files, const std::string& classDigit,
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
      loadReportSet(files, classDigit, std::to_string(m + 1), set);
      contents.push_back(contentsOf(set, state));
    } catch (const DamagedFile&) {
      // Its first field is listed; choosing it names the damage.
      contents.emplace_back();
    }
  }
  return contents;
}

SetListing listSets(DataFiles& files, const std::string& classDigit) {
  SetListing listing;
  listing.firstFields = probeReportSlots(files, classDigit);
  listing.contents = setContentsOfClass(files, classDigit, listing.firstFields);
  return listing;
}

}  // namespace mrv
