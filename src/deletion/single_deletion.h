// Deleting one report set, or one class with its eight report files. A set
// is one file replaced whole. A class is nine files, so a marker that names
// them is written first and removed last: a deletion cut short is finished
// by the next start or writing command, and never leaves a free class whose
// report files still hold sets.
#pragma once

#include <string>
#include <vector>

#include "records/slots.h"
#include "storage/data_files.h"

namespace mrv {

// The report set gets the free marker.
void freeReportSet(DataFiles& files, ClassSlot classSlot, SetSlot setSlot);

// The report files, then the class file, under the marker.
void freeClass(DataFiles& files, ClassSlot classSlot);

// The files a deletion cut short still has to free, in the order it frees
// them; only class and report files are taken from the marker. Empty when
// there is no marker.
std::vector<std::string> filesLeftToDelete(DataFiles& files);

// Frees the files the marker names and removes it. Returns the class the
// marker was written for ("" when there was no marker), for the notice.
std::string finishInterruptedDeletion(DataFiles& files);

// What the title screen and a writing command say once it is finished.
std::string deletionFinishedNotice(const std::string& what);

}  // namespace mrv
