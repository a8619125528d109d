// The data files of a folder as the crash tests compare them: every one of
// the 46 by name, and what was left written aside.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mrv {

using DataSnapshot = std::map<std::string, std::string>;

// The file's bytes, or "<unreadable>".
std::string dataFileBytes(const std::filesystem::path& path);

// Each of the 46 data files of `directory`, by its name.
DataSnapshot snapshotDataFiles(const std::string& directory);

// The entries whose names begin with a point (files written aside,
// unfinished archives); not the folder's lock file, which stays. None when
// the folder is not there.
std::vector<std::string> filesLeftAside(const std::filesystem::path& directory);

}  // namespace mrv
