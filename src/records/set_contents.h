// What each report set of a class holds, shown beside its first field
// wherever sets are listed, so that two sets of one day can be told apart.
#pragma once

#include <string>
#include <vector>

#include "records/slots.h"
#include "storage/data_files.h"

namespace mrv {

// For each of the eight slots: "12 reports" for a complete set (the
// students given a report), "5 of 12" for an incomplete one (the students
// done, with a report or without, of all), nothing for a free slot or a
// set that cannot be read whole. `firstFields` are the slots' first fields.
std::vector<std::string> setContentsOfClass(DataFiles& files, ClassSlot classSlot,
                                            const std::vector<std::string>& firstFields);

// The first fields of the class's sets and what each holds, as the lists
// of sets show them.
struct SetListing {
  std::vector<std::string> firstFields;
  std::vector<std::string> contents;
};
SetListing listSets(DataFiles& files, ClassSlot classSlot);

}  // namespace mrv
