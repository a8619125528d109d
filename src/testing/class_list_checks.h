// What must hold for any bytes at all imported as a class list, shared by
// the fuzzer and by the test that replays its seed corpus.
#pragma once

#include <string>

namespace mrv {

// The bytes are imported as "list.csv" into a new installation on an
// in-memory disk whose class 1 is assigned; the input's length picks the
// name order and whether --again is given. The import ends; what it
// accepts, read back from the class file, is the class it said it made,
// with names a class file can hold; what it refuses writes nothing and
// gives at least one reason. Returns "" or the rule that failed.
std::string checkClassListImport(const std::string& bytes);

}  // namespace mrv
