// The table of the command-line commands: one entry per command, from which
// the usage lines, "merivane help", "help COMMAND" and "COMMAND --help", the
// usage errors and the data folder's lock are all made. A new command is one
// more entry.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "records/grade_average.h"
#include "storage/disk.h"

namespace mrv {

class CommandArguments;

// What a command runs on.
struct CommandRun {
  Disk& disk;
  const std::string& dataFolder;
  CommandArguments& arguments;
  std::ostream& out;
  std::ostream& err;
  BlankGrades blankGrades;  // the averages' rule, for what prints them
};

// How a command finds its data folder, which its usage and its help say.
enum class DataFolderUse {
  // The folder --data names, else the one found by the usual rule; a
  // folder that holds no data file is refused, naming the rule.
  Found,
  FoundOrEmpty,  // the same, and an empty folder is no fault
  Made,   // a folder that it makes: its rules say so themselves
  None,   // it works on no data files
};

struct CommandEntry {
  const char* name;
  // After "merivane ", without --data. Its words up to the first option
  // head the command's line in "merivane help"; a usage with options gets
  // a usage line of its own there, the others share the last one.
  const char* usage;
  const char* summary;  // its lines in "merivane help", each but the first indented there
  const char* rules;    // the arguments and rules of "merivane help COMMAND"
  const char* example;
  DataFolderUse data;
  bool writes;  // takes the data folder's lock for as long as it runs
  // The exit status; throws UsageError or a data error. Null for init and
  // help, which the command line takes as --init and --help.
  int (*run)(CommandRun& command);
};

std::span<const CommandEntry> commandTable();

// Null for a word that names no command.
const CommandEntry* findCommand(const std::string& name);

}  // namespace mrv
