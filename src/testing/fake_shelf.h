// A shelf of files outside the data folder, held in memory; empty unless a
// test puts files on it.
#pragma once

#include <map>

#include "storage/file_shelf.h"

namespace mrv {

class FakeShelf : public FileShelf {
 public:
  void put(const std::string& folder, const std::string& name, std::int64_t modified,
           const std::string& bytes) {
    const std::string path = folder + "/" + name;
    listed_.push_back({path, name, folder, modified});
    bytes_[path] = bytes;
  }
  std::vector<ShelfFile> files() override { return listed_; }
  std::string firstBytes(const std::string& path, std::size_t count) override {
    return bytes_.at(path).substr(0, count);
  }
  std::string read(const std::string& path) override { return bytes_.at(path); }

 private:
  std::vector<ShelfFile> listed_;
  std::map<std::string, std::string> bytes_;
};

}  // namespace mrv
