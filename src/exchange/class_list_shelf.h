// Where the class menu's import looks for class lists: the data folder, the
// home folder and its Downloads and Documents folders. Behind an interface,
// so that tests put a folder of their own in its place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mrv {

struct ShelfFile {
  std::string path;
  std::string name;    // the file name alone
  std::string folder;  // "data folder", "home folder", "Downloads", "Documents"
  std::int64_t modified = 0;
};

class ClassListShelf {
 public:
  virtual ~ClassListShelf() = default;
  // Every plain file (or link to one) in the folders.
  virtual std::vector<ShelfFile> files() = 0;
  // The first bytes of a file, and a whole class list; both throw
  // ImportRefused as the command's reading does.
  virtual std::string firstBytes(const std::string& path, std::size_t count) = 0;
  virtual std::string read(const std::string& path) = 0;
};

class FolderShelf : public ClassListShelf {
 public:
  // `home` may be empty: then only the data folder is looked in.
  FolderShelf(std::string dataFolder, std::string home)
      : dataFolder_(std::move(dataFolder)), home_(std::move(home)) {}
  std::vector<ShelfFile> files() override;
  std::string firstBytes(const std::string& path, std::size_t count) override;
  std::string read(const std::string& path) override;

 private:
  std::string dataFolder_;
  std::string home_;
};

// The class lists worth offering, newest first, at most `most`: files
// ending in .csv, .tsv or .txt (any letter case) whose first line has a name
// column; the file printer's file in the data folder is left out.
std::vector<ShelfFile> offeredClassLists(ClassListShelf& shelf, std::size_t most);

}  // namespace mrv
