#include "exchange/commands.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "deletion/erasing.h"
#include "exchange/archive_commands.h"
#include "exchange/class_import.h"
#include "exchange/class_sort.h"
#include "exchange/command_errors.h"
#include "exchange/command_help.h"
#include "exchange/data_check.h"
#include "exchange/data_folder_writer.h"
#include "exchange/delete_command.h"
#include "exchange/export_output.h"
#include "exchange/grade_export.h"
#include "storage/file_names.h"

namespace mrv {

const char COMMANDS_USAGE[] =
    "       merivane import FILE.csv [--name CLASS] [--sort last|first] [--again]\n"
    "       merivane sort --class N [--by last|first]\n"
    "       merivane export [--class N] [--set M] [--bom] [-o FILE]\n"
    "       merivane delete --class N [--set S]\n"
    "       merivane archives | restore DIR | check | init | help [COMMAND]";

const char COMMANDS_HELP[] =
    "Commands (they never use the terminal; each exits 0 on success, 1 on a data\n"
    "error with a message on standard error, 2 on a usage error; each takes\n"
    "--data DIR, before it or among its words, and -- to end its options):\n"
    "  import FILE.csv  make a new class from a class list: CSV or tab-separated\n"
    "                   text in UTF-8, UTF-16 or Windows-1252, with a name column\n"
    "                   (\"name\", \"student\", ...) or last-name and first-name\n"
    "                   columns; the class is named CLASS (--name) or after the\n"
    "                   file; --sort puts the students in order of last or first\n"
    "                   name; --again imports a list that a class already holds\n"
    "  sort             put the students of class N in order of last name, or of\n"
    "                   first name with --by first; report sets keep their order\n"
    "  export           write report sets as CSV, one row per student with the\n"
    "                   averages of the printed page: every set, or those of\n"
    "                   --class N and --set M; to FILE (-o) or standard output;\n"
    "                   --bom writes a UTF-8 byte order mark first\n"
    "  delete           delete class N with its report sets, or its set S, after\n"
    "                   a copy of every data file in archive/\n"
    "  archives         list the archives of the data files, newest first; one is\n"
    "                   made in archive/ before \"Delete all\" erases anything\n"
    "  restore DIR      put an archive's files back (DIR is its folder or its\n"
    "                   name); the current files are archived first\n"
    "  check            read every data file and name each one that is damaged\n"
    "                   or missing\n"
    "  init             the same as --init\n"
    "  help             the same as --help; help COMMAND (or COMMAND --help)\n"
    "                   shows the whole usage of one command\n";

namespace {

struct UsageError {
  std::string message;
};

// These take the data folder's lock; the others only read.
const std::set<std::string> WRITING_COMMANDS = {"import", "restore", "sort", "delete"};

const std::map<std::string, std::string> USAGES = {
    {"import", "merivane import FILE.csv [--name CLASS] [--sort last|first] [--again]"},
    {"sort", "merivane sort --class N [--by last|first]"},
    {"export", "merivane export [--class N] [--set M] [--bom] [-o FILE]"},
    {"delete", "merivane delete --class N [--set S]"},
    {"archives", "merivane archives"},
    {"restore", "merivane restore DIR"},
    {"check", "merivane check"},
};

// The options of one command: "--name X" and "--name=X" alike, and the
// words that are no option. After "--" every word is a plain one, so that a
// file whose name begins with "-" can be named.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& arguments) {
    size_t i = 1;
    for (; i < arguments.size() && arguments[i] != "--"; ++i) words_.push_back(arguments[i]);
    for (++i; i < arguments.size(); ++i) plainWords_.push_back(arguments[i]);
  }
  bool wantsHelp() const {
    for (const std::string& w : words_)
      if (w == "--help" || w == "-h") return true;
    return false;
  }
  std::optional<std::string> option(const std::string& name) {
    std::optional<std::string> value;
    for (size_t i = 0; i < words_.size();) {
      if (words_[i] == name) {
        if (i + 1 >= words_.size()) throw UsageError{name + " needs a value"};
        value = words_[i + 1];
        const auto at = words_.begin() + static_cast<long>(i);
        words_.erase(at, at + 2);
      } else if (words_[i].starts_with(name + "=")) {
        value = words_[i].substr(name.size() + 1);
        words_.erase(words_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    return value;
  }
  // An option without a value, such as "--again".
  bool flag(const std::string& name) {
    const auto found = std::find(words_.begin(), words_.end(), name);
    if (found == words_.end()) return false;
    words_.erase(std::remove(words_.begin(), words_.end(), name), words_.end());
    return true;
  }
  // What is left once the options are taken: exactly `count` plain words.
  std::vector<std::string> words(size_t count) const {
    for (const std::string& w : words_)
      if (w.starts_with("-") && w != "-") throw UsageError{"unknown option " + w};
    std::vector<std::string> all = words_;
    all.insert(all.end(), plainWords_.begin(), plainWords_.end());
    if (all.size() > count) throw UsageError{"too many arguments"};
    if (all.size() < count) throw UsageError{"an argument is missing"};
    return all;
  }

 private:
  std::vector<std::string> words_;
  std::vector<std::string> plainWords_;  // those after "--"
};

int numberOption(Arguments& arguments, const std::string& name, int largest) {
  std::optional<std::string> text = arguments.option(name);
  if (!text) return 0;
  if (text->size() != 1 || (*text)[0] < '1' || (*text)[0] > '0' + largest)
    throw UsageError{"there is no " + name.substr(2) + " " + *text + ": " + name +
                     " takes a number from 1 to " + std::to_string(largest)};
  return (*text)[0] - '0';
}

// Only a name is checked here; the rest is the output's own affair.
void writeOutput(const std::string& dataDirectory, const std::string& path,
                 const std::string& bytes) {
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.empty() || name == "." || name == "..") throw UsageError{"-o needs a file name"};
  writeExportOutput(dataDirectory, path, bytes);
}

// An erasing, a restore or a deletion cut short leaves the data half one thing, half
// another; the next start or writing command finishes it.
void refuseHalfDoneData(Disk& disk) {
  if (disk.exists(ERASING_MARKER))
    throw CommandFailed(
        "erasing all classes and reports was cut short; start merivane once to finish it");
  if (disk.exists(RESTORE_MARKER))
    throw CommandFailed("a restore was cut short; start merivane once to finish it");
  if (disk.exists(DELETING_MARKER))
    throw CommandFailed("deleting a class was cut short; start merivane once to finish it");
}

int check(Disk& disk, std::ostream& out, std::ostream& err) {
  const DataCheck found = checkDataFiles(disk, out);
  if (found.unreadable > 0)
    err << "merivane: " << found.unreadable << " of the " << dataFileNames().size()
        << " data files cannot be read\n";
  else if (found.otherProblems > 0)
    err << "merivane: all " << dataFileNames().size() << " data files read, but with "
        << found.otherProblems << (found.otherProblems == 1 ? " problem" : " problems")
        << " named above\n";
  if (found.unreadable > 0 || found.otherProblems > 0) return 1;
  out << "all " << dataFileNames().size() << " data files read\n";
  return 0;
}

NameOrder orderOption(Arguments& arguments, const std::string& name) {
  std::optional<std::string> word = arguments.option(name);
  if (!word) return NameOrder::AsListed;
  std::optional<NameOrder> order = nameOrderNamed(*word);
  if (!order) throw UsageError{name + " takes \"last\" or \"first\""};
  return *order;
}

// The commands that change the class files.
void runClassCommand(const std::string& command, Arguments& arguments, Disk& disk,
                     std::ostream& out) {
  if (command == "import") {
    ImportChoice choice;
    choice.className = arguments.option("--name");
    choice.order = orderOption(arguments, "--sort");
    choice.again = arguments.flag("--again");
    importClassList(disk, arguments.words(1)[0], choice, out);
    return;
  }
  const int classNumber = numberOption(arguments, "--class", MAX_CLASSES);
  NameOrder order = orderOption(arguments, "--by");
  arguments.words(0);
  if (classNumber == 0) throw UsageError{"--class is missing"};
  if (!sortClass(disk, classNumber, order == NameOrder::AsListed ? NameOrder::LastName : order,
                 out))
    throw UsageError{"class " + std::to_string(classNumber) + " is not assigned"};
}

int run(const std::string& command, Arguments& arguments, const std::string& dataDirectory,
        std::ostream& out, std::ostream& err) {
  DirectoryDisk disk(dataDirectory);
  // Held until the command ends, so that the screens or another command
  // cannot write the same files meanwhile. Commands that only read need
  // none: every file is replaced whole, so they always read whole files.
  DataFolderWriter writer;
  if (WRITING_COMMANDS.count(command)) {
    std::string notice;
    if (std::string refusal = writer.begin(dataDirectory, &notice); !refusal.empty()) {
      err << refusal << "\n";
      return 1;
    }
    if (!notice.empty()) out << notice << "\n";
  }
  if (command == "import" || command == "sort") {
    runClassCommand(command, arguments, disk, out);
  } else if (command == "export") {
    ExportChoice choice;
    choice.classNumber = numberOption(arguments, "--class", MAX_CLASSES);
    choice.setNumber = numberOption(arguments, "--set", MAX_REPORT_SETS);
    const bool byteOrderMark = arguments.flag("--bom");
    std::optional<std::string> output = arguments.option("-o");
    arguments.words(0);
    refuseHalfDoneData(disk);
    // So that a spreadsheet opened with a double click reads accents as UTF-8.
    const std::string csv = (byteOrderMark ? "\xEF\xBB\xBF" : "") + exportReportSets(disk, choice);
    if (output && *output != "-")
      writeOutput(dataDirectory, *output, csv);
    else
      out << csv;
  } else if (command == "delete") {
    const int classNumber = numberOption(arguments, "--class", MAX_CLASSES);
    const int setNumber = numberOption(arguments, "--set", MAX_REPORT_SETS);
    arguments.words(0);
    if (classNumber == 0) throw UsageError{"--class is missing"};
    refuseHalfDoneData(disk);
    deleteClassOrSet(disk, classNumber, setNumber, out);
  } else if (command == "archives") {
    arguments.words(0);
    if (listArchives(dataDirectory, out) == 0) err << "merivane: there are no archives yet\n";
  } else if (command == "restore") {
    restoreArchive(dataDirectory, arguments.words(1)[0], out);
  } else if (command == "check") {
    arguments.words(0);
    return check(disk, out, err);
  }
  return 0;
}

}  // namespace

bool isCommandName(const std::string& word) { return USAGES.count(word) > 0; }

int runCommand(const std::vector<std::string>& arguments, const std::string& dataDirectory,
               std::ostream& out, std::ostream& err) {
  const std::string& command = arguments.at(0);
  const std::string& usage = USAGES.at(command);
  Arguments rest(arguments);
  if (rest.wantsHelp()) {
    out << commandHelp(command).value_or("usage: " + usage + "\n");
    return 0;
  }
  try {
    return run(command, rest, dataDirectory, out, err);
  } catch (const UsageError& wrong) {
    err << "merivane: " << wrong.message << "\nusage: " << usage << "\n";
    return 2;
  } catch (const CommandFailed& failure) {
    err << "merivane: " << failure.what() << "\n";
  } catch (const DiskFault& fault) {
    err << "merivane: a data file cannot be read: " << faultText(fault.error) << "\n";
  } catch (const DamagedFile& damage) {
    err << "merivane: " << damage.fileName << " is damaged: " << damageText(damage) << "\n";
  }
  return 1;
}

}  // namespace mrv
