// The question of a first start: the data folder holds no data file, so the
// title screen asks, before the date, whether to make a new installation.
#pragma once

#include <string>

#include "shell/console/console.h"

namespace mrv {

// Draws the title screen with the question under its frame and waits for Y
// or N (Escape is N). `folder` is a path in UTF-8.
bool askForNewInstallation(Console& console, const std::string& folder);

// The folder as one row shows it, in code page 437: at most 78 characters,
// its start given up for "..." when it is longer.
std::string folderOnOneRow(const std::string& folder);

}  // namespace mrv
