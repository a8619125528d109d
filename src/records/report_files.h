// The forty report files: one report set per file, carrying its own copy of
// the settings' texts and of the class.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"
#include "records/slots.h"
#include "storage/data_files.h"

namespace mrv {

enum class ReportSlotState { Unassigned, Incomplete, Complete };

// The first field of an incomplete set begins with it: "INC Jan 5,1994".
inline const std::string INCOMPLETE_PREFIX = "INC";

ReportSlotState reportSlotState(const std::string& firstField);

// A status as the file holds it: "A", "R" or empty. Any other text in a
// file is read as a report, as the student's marks and grades follow it.
std::string statusText(ReportStatus status);
ReportStatus statusOfText(const std::string& text);

// The file of a report set: "class3.R2".
std::string reportFileName(ClassSlot classSlot, SetSlot setSlot);

// The first field of a report file, read without changing anything else.
std::string probeReportSlot(DataFiles& files, ClassSlot classSlot, SetSlot setSlot);
// Empties the class record and every student's status, so that nothing of
// an earlier class or set shows through when the next one is chosen.
void forgetClassAndStatuses(OpenRecords& records);

// The first fields of all eight report files of a class, in order.
std::vector<std::string> probeReportSlots(DataFiles& files, ClassSlot classSlot);

// Reads a whole set: record 1 into reportSet and settings (text lines,
// academic year, telephone), the comments into settings, the class copy
// into classRecord, the students into reportSet. Does not set
// reportFileName.
void loadReportSet(DataFiles& files, ClassSlot classSlot, SetSlot setSlot, OpenRecords& records);

// Writes the open set to records.reportSet.reportFileName, stamped with
// todayDate ("INC " before it when `incomplete`) and the current school and
// teacher names.
void saveReportSet(DataFiles& files, const OpenRecords& records, bool incomplete);
// Writes a set loaded whole and corrected: a correction is not a new save,
// so record 1 is written as it was read (its date and the school and
// teacher names it holds), with the set's own texts.
void saveCorrectedReportSet(DataFiles& files, const OpenRecords& records);

}  // namespace mrv
