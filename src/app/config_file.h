// The settings that outlast one start: merivane.conf, lines of "key = value"
// and "#" comments, read before the terminal is taken over. The command line
// wins over anything here.
#pragma once

#include <optional>
#include <string>

#include "print_destinations/paper.h"
#include "records/grade_average.h"
#include "print_destinations/print_destination.h"

namespace mrv {

struct ConfigFile {
  std::optional<PrintDestination> printer;
  std::optional<Paper> paper;
  std::optional<std::string> data;
  std::optional<bool> pdfPerStudent;
  std::optional<BlankGrades> blankGrades;
  int pdfPerStudentLine = 0;  // where pdfPerStudent was set, for a message
};

// The screens take every key; the commands look only at "data" and
// "blank-grades".
enum class ConfigKeys { All, ForCommands };

struct ConfigReading {
  ConfigFile config;
  std::string fault;  // "line 3: unknown key \"colour\"", or empty
};

// Reads the text of a config file; "~" at the start of a path stands for
// `home`. Stops at the first line that is wrong.
ConfigReading parseConfigFile(const std::string& text, ConfigKeys keys, const std::string& home);

struct CommandLine;

// What the command line leaves open is taken from the config file. A fault
// of the two together is the command line's (a usage error) or the file's.
enum class Merge { Done, WrongCommandLine, WrongConfigFile };
Merge mergeConfigFile(const ConfigFile& config, CommandLine& line, std::string* fault);

// Reads the file at `path`: no file is an empty config. A fault names the
// file and the line.
ConfigReading readConfigFile(const std::string& path, ConfigKeys keys, const std::string& home);

// "merivane: FILE, line 3: unknown key ..." for standard error.
std::string configFaultMessage(const std::string& path, const std::string& fault);

// "~" or "~/..." with `home` in place of the "~"; any other text as it is.
std::string expandHome(const std::string& path, const std::string& home);

}  // namespace mrv
