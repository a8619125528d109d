/*
 * Settles where a start finds its data and words the outcome for the user. The config file is read
 * first, then for the screens merged into the command line; after that the current folder is
 * probed for data files and one folder is chosen, with the reason for it. A fault on the way is
 * written to `err` and returned as status 2 with empty paths, so the status must be looked at
 * before the folder is used.
 */
#include "app/start_up.h"

#include <cctype>
#include <filesystem>

#include "app/data_folder.h"
#include "exchange/command_help.h"
#include "storage/disk.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

// Tidies the path as text, without resolving links: "." in /home/pat becomes "/home/pat/." and
// then "/home/pat". The size test keeps "/" from shrinking to nothing. A path that cannot be made
// absolute is shown as given.
std::string wholePath(const std::string& folder) {
  std::error_code error;
  std::filesystem::path whole = std::filesystem::absolute(folder, error);
  if (error) return folder;
  whole = whole.lexically_normal();
  std::string text = whole.string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

StartPlaces placeOf(const std::string& folder) { return {folder, wholePath(folder), 0, ""}; }

// The rule that chose the data folder, in the order it is applied.
std::string whyChosen(const CommandLine& line, bool currentHoldsData, const ConfigFile& config,
                      const std::string& configPath) {
  // These tests must keep the order in which chooseDataFolder decides, or the message would give
  // the wrong reason.
  if (line.dataFolder) return "the folder that --data names";
  if (currentHoldsData) return "the current folder, which holds data files";
  if (config.data) return "the folder that \"data =\" of " + configPath + " names";
  return "the default data folder: --data names none, nor does \"data =\" of " + configPath +
         ", and the current folder holds no data file";
}

}  // namespace

StartPlaces prepareStart(CommandLine& line, ConfigKeys keys, std::ostream& err) {
  const HomePlaces places = homePlacesFromEnvironment();
  const std::string configPath = configFilePath(places);
  ConfigReading reading = readConfigFile(configPath, keys, places.home);
  if (!reading.fault.empty()) {
    err << configFaultMessage(configPath, reading.fault) << "\n";
    return {"", "", 2, ""};
  }
  const bool printerChosen = line.printerGiven || reading.config.printer;
  if (reading.config.blankGrades) line.blankGrades = *reading.config.blankGrades;
  if (keys == ConfigKeys::All) {
    std::string fault;
    switch (mergeConfigFile(reading.config, line, &fault)) {
      case Merge::Done: break;
      case Merge::WrongCommandLine:
        err << "merivane: " << fault << "\n" << USAGE << "\n" << commandsUsage() << "\n";
        return {"", "", 2, ""};
      case Merge::WrongConfigFile:
        err << configFaultMessage(configPath, fault) << "\n";
        return {"", "", 2, ""};
    }
  }
  DirectoryDisk current(".");
  const bool currentHoldsData = current.holdsAny(dataFileNames());
  StartPlaces start = placeOf(
      chooseDataFolder(line.dataFolder, currentHoldsData, reading.config.data, places));
  start.whyChosen = whyChosen(line, currentHoldsData, reading.config, configPath);
  // For the current folder the printer already in `line` stands.
  if (!printerChosen && start.dataFolder != ".")
    line.printer = {PrintDestination::Kind::File, start.dataFolder + "/printout.txt"};
  return start;
}

std::string emptyFolderRefusal(const StartPlaces& place) {
  return "there are no data files in " + place.shownFolder + " (" + place.whyChosen +
         "); merivane init --data " + shellWord(place.shownFolder) +
         " makes a new installation there, or --data DIR names the folder that holds them";
}

StartPlaces installationPlace(const CommandLine& line) {
  return placeOf(line.dataFolder.value_or("."));
}

std::string shellWord(const std::string& word) {
  const std::string PLAIN = "/._-+~:,@";
  // An empty word is quoted as well, since the shell would otherwise drop it.
  bool plain = !word.empty();
  for (char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && PLAIN.find(c) == std::string::npos)
      plain = false;
  if (plain) return word;
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped one and
  // opens them again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace mrv
