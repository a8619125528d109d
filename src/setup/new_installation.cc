/*
 * Creates the data files of an installation in a directory that has none of them. It looks for
 * each expected name first and stops before any write if one is present; then it saves the
 * settings with the standard comments and puts a free marker in each remaining file. A failed
 * write leaves the sequence through an exception from the error handler and becomes exit status 1.
 */
#include "setup/new_installation.h"

#include "records/settings_file.h"
#include "shell/state.h"
#include "storage/data_files.h"
#include "storage/error_handler.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

// Each of the MAX_COMMENTS entries needs a text: one left out would be a null pointer, which
// cannot be assigned to a string. Entry 0 becomes comment 1, as the settings count from 1.
const char* const STANDARD_COMMENTS[MAX_COMMENTS] = {
    "Works well independently",
    "Works well with others",
    "Participates in class discussion",
    "Completes assignments on time",
    "Shows steady improvement",
    "Uses class time wisely",
    "Shows a positive attitude",
    "Follows directions carefully",
    "Produces neat, careful work",
    "Shows creativity and initiative",
    "Is courteous and cooperative",
    "Takes pride in good work",
    "Reads with understanding",
    "Expresses ideas clearly",
    "A pleasure to have in class",
    "Capable of doing better work",
    "Needs to complete homework",
    "Needs to improve study habits",
    "Needs to listen more carefully",
    "Needs to follow directions",
    "Needs to participate more often",
    "Needs to use class time better",
    "Needs to check work for errors",
    "Needs to improve test scores",
    "Needs to hand in missing work",
    "Is frequently absent or late",
    "Talks too much in class",
    "Please contact me for a conference",
};

// Carries nothing, because the message is already written when it is thrown.
struct WriteFailed {};

// Failures here are reported on standard error; nothing waits for a key.
class ReportingHandler : public ErrorHandler {
 public:
  ReportingHandler(const Disk& disk, std::ostream& out) : disk_(disk), out_(out) {}
  // Prefers the words of the disk's last fault and falls back on the error number. It ends by
  // throwing, so control does not go back to the write that failed.
  void handle(int error) override {
    const Fault& fault = disk_.lastFault();
    out_ << "merivane: cannot write the data files: "
         << (fault ? fault.words() : errorNumberWords(error)) << "\n";
    throw WriteFailed{};
  }

 private:
  // Held by reference: the disk and the stream must outlive the handler.
  const Disk& disk_;
  std::ostream& out_;
};

}  // namespace

int makeNewInstallation(Disk& disk, std::ostream& messages) {
  std::vector<std::string> present;
  // Gathers the names before refusing, so that the message lists each file in the way.
  for (const std::string& name : dataFileNames())
    if (disk.exists(name)) present.push_back(name);
  if (!present.empty()) {
    messages << "merivane: not making a new installation here; these data files exist already:";
    for (const std::string& name : present) messages << ' ' << name;
    messages << "\n";
    return 1;
  }
  ReportingHandler handler(disk, messages);
  DataFiles files(disk, handler);
  try {
    SettingsRecord settings;
    for (int i = 1; i <= MAX_COMMENTS; ++i) settings.comments[i] = STANDARD_COMMENTS[i - 1];
    saveSettings(files, settings);
    std::vector<std::string> names = dataFileNames();
    // Starts at 1 because the first name is taken to be the settings file, saved just above, which
    // a marker would overwrite. The order of dataFileNames() matters here.
    for (size_t i = 1; i < names.size(); ++i) writeFreeMarker(files, names[i]);
  } catch (const WriteFailed&) {
    return 1;
  }
  messages << "merivane: new installation made: " << dataFileNames().size() << " data files\n";
  return 0;
}

}  // namespace mrv
