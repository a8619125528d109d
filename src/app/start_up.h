// What a start works out before it touches any data file: the config file
// and the data folder.
#pragma once

#include <ostream>
#include <string>

#include "app/command_line.h"
#include "app/config_file.h"

namespace mrv {

struct StartPlaces {
  std::string dataFolder;  // as the disk is given it; "." for the current folder
  std::string shownFolder;  // the same, whole, for messages
  int status = 0;  // 2 when the config file or the command line is wrong (told on `err`)
  // Why this folder, in words: "the folder --data names", ...
  std::string whyChosen;
};

// What a command says when the folder holds no data file: the folder, why
// it was looked in, and the two ways on.
std::string emptyFolderRefusal(const StartPlaces& place);

// Reads the config file (every key for the screens, "data =" alone for the
// commands), fills in `line` from it and chooses the data folder. Without
// a printer chosen, printing goes to printout.txt in the data folder.
StartPlaces prepareStart(CommandLine& line, ConfigKeys keys, std::ostream& err);

// The folder that init and --init make their installation in.
StartPlaces installationPlace(const CommandLine& line);

// A word as the shell takes it back: quoted when it holds more than
// letters, digits and / . _ - + ~ : , @
std::string shellWord(const std::string& word);

}  // namespace mrv
