#include "exchange/commands.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "deletion/erasing.h"
#include "exchange/archive_commands.h"
#include "exchange/class_import.h"
#include "exchange/class_sort.h"
#include "exchange/command_errors.h"
#include "exchange/command_help.h"
#include "exchange/data_check.h"
#include "exchange/grade_export.h"
#include "storage/file_names.h"

namespace mrv {

const char COMMANDS_USAGE[] =
    "       merivane import FILE.csv [--name CLASS] [--sort last|first] [--again]\n"
    "       merivane sort --class N [--by last|first]\n"
    "       merivane export [--class N] [--set M] [--bom] [-o FILE]\n"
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

const std::map<std::string, std::string> USAGES = {
    {"import", "merivane import FILE.csv [--name CLASS] [--sort last|first] [--again]"},
    {"sort", "merivane sort --class N [--by last|first]"},
    {"export", "merivane export [--class N] [--set M] [--bom] [-o FILE]"},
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
    throw UsageError{name + " takes a number from 1 to " + std::to_string(largest)};
  return (*text)[0] - '0';
}

// The export goes to a file the safe way: written beside it and renamed
// over it. A data file is not a place for it.
void writeOutput(const std::string& dataDirectory, const std::string& path,
                 const std::string& bytes) {
  std::filesystem::path target(path);
  std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") throw UsageError{"-o needs a file name"};
  std::error_code error;
  // A folder that cannot be looked at for another reason is told by the
  // write itself.
  if (!std::filesystem::is_directory(folder, error) &&
      (!error || error == std::errc::no_such_file_or_directory ||
       error == std::errc::not_a_directory))
    throw CommandFailed(path + " cannot be written: no such folder " + folder);
  error.clear();
  if (std::filesystem::equivalent(folder, dataDirectory, error)) {
    std::vector<std::string> reserved = dataFileNames();
    reserved.push_back(ERASING_MARKER);
    for (const std::string& dataFile : reserved)
      if (lowerCase(name) == dataFile) throw CommandFailed(path + " is a data file");
  }
  DirectoryDisk disk(folder);
  if (int fault = disk.replace(name, bytes))
    throw CommandFailed(path + " cannot be written: " + faultText(fault));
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
  if (command == "import" || command == "sort") {
    runClassCommand(command, arguments, disk, out);
  } else if (command == "export") {
    ExportChoice choice;
    choice.classNumber = numberOption(arguments, "--class", MAX_CLASSES);
    choice.setNumber = numberOption(arguments, "--set", MAX_REPORT_SETS);
    const bool byteOrderMark = arguments.flag("--bom");
    std::optional<std::string> output = arguments.option("-o");
    arguments.words(0);
    // So that a spreadsheet opened with a double click reads accents as UTF-8.
    const std::string csv = (byteOrderMark ? "\xEF\xBB\xBF" : "") + exportReportSets(disk, choice);
    if (output && *output != "-")
      writeOutput(dataDirectory, *output, csv);
    else
      out << csv;
  } else if (command == "archives") {
    arguments.words(0);
    if (listArchives(dataDirectory, out) == 0) err << "merivane: there are no archives yet\n";
  } else if (command == "restore") {
    restoreArchive(dataDirectory, arguments.words(1)[0], out);
  } else if (command == "check") {
    arguments.words(0);
    int unreadable = checkDataFiles(disk, out);
    if (unreadable > 0) {
      err << "merivane: " << unreadable << " of the " << dataFileNames().size()
          << " data files cannot be read\n";
      return 1;
    }
    out << "all " << dataFileNames().size() << " data files read\n";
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
