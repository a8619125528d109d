// Keeps settings in the config file on disk, the rest of the file as the
// user wrote it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrv {

using Setting = std::pair<std::string, std::optional<std::string>>;

// Sets each key to its value (none: removes it; see withSetting) in the
// config file at `path`, made with its folder when there is none. The whole file is written aside,
// flushed and renamed over the old one, so a crash leaves the old file or
// the new one; a file that is a symbolic link stays a link and its target
// is replaced. Empty when done; otherwise why not, in words.
std::string keepSettings(const std::string& path, const std::vector<Setting>& settings);

}  // namespace mrv
