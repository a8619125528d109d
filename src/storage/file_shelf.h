// Files outside the data folder that a screen may offer to read, such as
// class lists saved by a spreadsheet. Behind an interface, as the disk is,
// so that tests put a shelf of their own in its place; the program hands
// its screens the one of the folders around its data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mrv {

struct ShelfFile {
  std::string path;
  std::string name;    // the file name alone
  std::string folder;  // in words: "data folder", "home folder", "Downloads", ...
  std::int64_t modified = 0;
};

class FileShelf {
 public:
  virtual ~FileShelf() = default;
  // Every plain file (or link to one) on the shelf.
  virtual std::vector<ShelfFile> files() = 0;
  // The first bytes of a file, and a whole file; a shelf throws what its
  // reader's refusals are.
  virtual std::string firstBytes(const std::string& path, std::size_t count) = 0;
  virtual std::string read(const std::string& path) = 0;
};

}  // namespace mrv
