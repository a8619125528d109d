// Where the class menu's import looks for class lists: the data folder, the
// home folder and its Downloads and Documents folders. The shelf's reads
// throw ImportRefused as the command's reading does.
#pragma once

#include <string>
#include <vector>

#include "storage/file_shelf.h"

namespace mrv {

class FolderShelf : public FileShelf {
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
std::vector<ShelfFile> offeredClassLists(FileShelf& shelf, std::size_t most);

}  // namespace mrv
