/*
 * Reads and writes the settings file in one fixed order of fields, which both functions must
 * share, as the fields carry no names. A change to the order in one needs the same change in the
 * other.
 */
#include "records/settings_file.h"

namespace mrv {

void loadSettings(DataFiles& files, SettingsRecord& settings) {
  RecordReader reader = files.openForReading(SETTINGS_FILE);
  SettingsRecord loaded;
  loaded.schoolName = reader.readString();
  loaded.teacherName = reader.readString();
  // Index 0 of the text lines and of the comments has no place in the file.
  for (int i = 1; i <= MAX_TEXT_LINES; ++i) loaded.textLines[i] = reader.readString();
  loaded.academicYear = reader.readString();
  loaded.telephone = reader.readString();
  for (int i = 1; i <= MAX_COMMENTS; ++i) loaded.comments[i] = reader.readString();
  // Only a whole file replaces what is in memory.
  settings = loaded;
}

void saveSettings(DataFiles& files, const SettingsRecord& settings) {
  RecordWriter writer = files.openForWriting(SETTINGS_FILE);
  writer.writeRecord({settings.schoolName, settings.teacherName, settings.textLines[1],
                      settings.textLines[2], settings.textLines[3], settings.academicYear,
                      settings.telephone});
  for (int i = 1; i <= MAX_COMMENTS; ++i) writer.writeRecord({settings.comments[i]});
  writer.close();
}

}  // namespace mrv
