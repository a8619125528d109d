// The forty report files: one report set per file, carrying its own copy of
// the settings' texts and of the class.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"
#include "storage/data_files.h"

namespace mrv {

enum class ReportSlotState { Unassigned, Incomplete, Complete };

// The first field of an incomplete set begins with it: "INC Jan 5,1994".
inline const std::string INCOMPLETE_PREFIX = "INC";

ReportSlotState reportSlotState(const std::string& firstField);

// The first field of a report file, read without changing anything else.
std::string probeReportSlot(DataFiles& files, const std::string& classDigit,
                            const std::string& reportDigit);
// Empties the class record and every student's status, so that nothing of
// an earlier class or set shows through when the next one is chosen.
void forgetClassAndStatuses(OpenRecords& state);

// The first fields of all eight report files of a class, in order.
std::vector<std::string> probeReportSlots(DataFiles& files, const std::string& classDigit);

// Reads a whole set: record 1 into reportSet and settings (text lines,
// academic year, telephone), the comments into settings, the class copy
// into classRecord, the students into reportSet. Does not set
// reportFileName.
void loadReportSet(DataFiles& files, const std::string& classDigit,
                   const std::string& reportDigit, OpenRecords& state);

// Writes the open set to state.reportSet.reportFileName, stamped with
// todayDate ("INC " before it when `incomplete`) and the current school and
// teacher names.
void saveReportSet(DataFiles& files, const OpenRecords& state, bool incomplete);

}  // namespace mrv
