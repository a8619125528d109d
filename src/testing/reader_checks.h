// What must hold for any bytes at all given to one of the data file readers,
// shared by the fuzzers and by the tests that replay their seed corpus and
// the inputs that once broke a rule. Each returns "" when every rule holds,
// or the rule that failed.
#pragma once

#include <string>

namespace mrv {

// The record reader, item by item: as texts, as numbers, and mixed. Reading
// ends, and every item read, written back with the program's own writer,
// reads back as the same item.
std::string checkRecordReader(const std::string& bytes);

// Each loader: a damaged file leaves memory as it was; what loads, saved
// and loaded again, is what was loaded (a double quote, which the files
// cannot hold, comes back as an apostrophe, and a number as near as its
// seven written digits allow).
std::string checkSettingsLoader(const std::string& bytes);
std::string checkClassLoader(const std::string& bytes);
std::string checkReportLoader(const std::string& bytes);

}  // namespace mrv
