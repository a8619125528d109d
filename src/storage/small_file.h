// A small text file of the user's (a config file, the desktop's list of its
// folders), read so that nothing in its place can hang or flood a start: it
// is opened without blocking, only a plain file is read, and only so much.
#pragma once

#include <cstddef>
#include <string>

namespace mrv {

struct SmallFile {
  enum class Kind { Read, Missing, Folder, Fifo, Device, TooLarge, Failed };
  Kind kind = Kind::Missing;
  std::string text;  // when Read
  int error = 0;     // errno, when Failed
};

SmallFile readSmallFile(const std::string& path, std::size_t limit);

}  // namespace mrv
