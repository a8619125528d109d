// The settings file "mrv3.dat": line 1 holds school, teacher, the three text
// lines, academic year and telephone; lines 2 to 29 the 28 comments.
#pragma once

#include <string>

#include "records/records.h"
#include "storage/data_files.h"
#include "storage/file_names.h"

namespace mrv {

void loadSettings(DataFiles& files, SettingsRecord& settings);
void saveSettings(DataFiles& files, const SettingsRecord& settings);

}  // namespace mrv
