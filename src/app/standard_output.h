// What a command prints goes out through here, so that a full disk or a
// closed standard output is told rather than taken for success.
#pragma once

#include <string>

namespace mrv {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// no lock or data file opened later can take their place and be written
// to as standard output. True when standard output was one of them.
bool openClosedStandardStreams();

// Writes all of `bytes` to standard output, makes them last when it is a
// file, and closes it: 0, or the errno of the first failure (EBADF when
// standard output was closed at the start and there is something to say).
int writeStandardOutput(const std::string& bytes, bool closedAtStart);

}  // namespace mrv
