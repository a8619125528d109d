// The line that tells the user, after a print run, where its pages went.
#pragma once

#include <string>

#include "print_destinations/printer.h"

namespace mrv {

// In code page 437 and at most a screen row wide: "Printed 5 pages to
// ~/Reports/<file>.pdf", "Sent 5 pages to <queue> as job 12", "Added 5
// pages to printout.txt", or what a run given up had already put out. A
// folder inside `home` is shown from "~". Empty for a finished run that put
// out nothing.
std::string runNotice(const PrintedRun& run, const std::string& home);

// A file or folder as notices show it, in code page 437 and at most `width`
// columns: the home folder as "~", and a folder too long for the room cut
// from its left with "...", so that the last name stays whole.
std::string shownPlace(const std::string& place, size_t width, const std::string& home);

// The home folder that notices shorten to "~": HOME, or nothing.
std::string noticeHome();

}  // namespace mrv
