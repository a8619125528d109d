/*
 * Carries out the command-line commands and gives their exit status. A run function first takes
 * the options it knows out of the CommandArguments, then calls words() for what is left, and then
 * hands the work to the function that does it. That order matters, because words() refuses any
 * option still there as unknown. Wrong usage is thrown as UsageError, and data left half done by
 * an interrupted operation as CommandFailed.
 */
#include "exchange/command_runs.h"

#include <algorithm>
#include <filesystem>

#include "exchange/archive_commands.h"
#include "classes/import/class_import.h"
#include "exchange/class_sort.h"
#include "exchange/command_errors.h"
#include "exchange/data_check.h"
#include "exchange/delete_command.h"
#include "exchange/export_output.h"
#include "exchange/grade_export.h"
#include "records/records.h"
#include "storage/data_archive.h"
#include "storage/file_names.h"
#include "storage/file_places.h"
#include "storage/text_encoding.h"

namespace mrv {

// Word 0 is skipped, being the command itself. The first "--" is dropped and splits the rest:
// `import -- -list.csv` leaves words_ empty and puts "-list.csv" in plainWords_, where no option
// is looked for. Without a "--" the second loop starts past the end and adds nothing.
CommandArguments::CommandArguments(const std::vector<std::string>& arguments) {
  size_t i = 1;
  for (; i < arguments.size() && arguments[i] != "--"; ++i) words_.push_back(arguments[i]);
  for (++i; i < arguments.size(); ++i) plainWords_.push_back(arguments[i]);
}

bool CommandArguments::wantsHelp() const {
  for (const std::string& w : words_)
    if (w == "--help" || w == "-h") return true;
  return false;
}

// Takes the option out in both its forms, "--name X" and "--name=X". When it is repeated the last
// value wins, and "--name=" gives an empty string, which is not the same as no option. The word
// after the name is its value even if it begins with a dash, as in "-o -".
std::optional<std::string> CommandArguments::option(const std::string& name) {
  std::optional<std::string> value;
  // The index stays put after an erasure, because the next word has moved into that place.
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

// Removes every repeat as well, or words() would refuse the second one as unknown.
bool CommandArguments::flag(const std::string& name) {
  const auto found = std::find(words_.begin(), words_.end(), name);
  if (found == words_.end()) return false;
  words_.erase(std::remove(words_.begin(), words_.end(), name), words_.end());
  return true;
}

std::vector<std::string> CommandArguments::words(size_t count) const {
  return words(count, count);
}

// Call this after the options have been taken. A lone "-" passes as a plain word, and the words
// after "--" come last and unchecked. Unknown options are looked for before the words are counted,
// so `import list.csv --nme X` is told of --nme and not of too many arguments.
std::vector<std::string> CommandArguments::words(size_t fewest, size_t most) const {
  for (const std::string& w : words_)
    if (w.starts_with("-") && w != "-") throw UsageError{"unknown option " + w};
  std::vector<std::string> all = words_;
  all.insert(all.end(), plainWords_.begin(), plainWords_.end());
  if (all.size() > most) throw UsageError{"too many arguments"};
  if (all.size() < fewest) throw UsageError{"an argument is missing"};
  return all;
}

namespace {

// Returns 0 when the option is not given, which no accepted value can be. Only one digit is taken,
// so `largest` must not exceed 9; with 5, the texts "6", "02" and "" are all refused.
int numberOption(CommandArguments& arguments, const std::string& name, int largest) {
  std::optional<std::string> text = arguments.option(name);
  if (!text) return 0;
  if (text->size() != 1 || (*text)[0] < '1' || (*text)[0] > '0' + largest)
    throw UsageError{"there is no " + name.substr(2) + " " + *text + ": " + name +
                     " takes a number from 1 to " + std::to_string(largest)};
  return (*text)[0] - '0';
}

// AsListed stands for an option that was not given, and the caller decides what that means.
NameOrder orderOption(CommandArguments& arguments, const std::string& name) {
  std::optional<std::string> word = arguments.option(name);
  if (!word) return NameOrder::AsListed;
  std::optional<NameOrder> order = nameOrderNamed(*word);
  if (!order) throw UsageError{name + " takes \"last\" or \"first\""};
  return *order;
}

// Only a name is checked here; the rest is the output's own affair.
void writeOutput(const std::string& dataDirectory, const std::string& path,
                 const std::string& bytes) {
  // A path that ends in a slash, such as "out/", has an empty file name and is refused here.
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.empty() || name == "." || name == "..") throw UsageError{"-o needs a file name"};
  writeExportOutput(dataDirectory, path, bytes);
}

// An erasing, a restore or a deletion cut short leaves the data half one
// thing, half another; the next start or writing command finishes it.
void refuseHalfDoneData(const std::string& dataFolder, Disk& disk) {
  if (std::string strange = strangeMarkerMessage(DirectoryDisk(dataFolder)); !strange.empty())
    throw CommandFailed(strange);
  if (disk.exists(ERASING_MARKER))
    throw CommandFailed(
        "erasing all classes and reports was cut short; start merivane once to finish it");
  if (disk.exists(RESTORE_MARKER))
    throw CommandFailed("a restore was cut short; start merivane once to finish it");
  if (disk.exists(DELETING_MARKER))
    throw CommandFailed("deleting a class was cut short; start merivane once to finish it");
}

}  // namespace

int runImport(CommandRun& command) {
  CommandArguments& arguments = command.arguments;
  ImportChoice choice;
  choice.className = arguments.option("--name");
  choice.order = orderOption(arguments, "--sort");
  choice.again = arguments.flag("--again");
  choice.encoding = arguments.option("--encoding");
  // iconv takes an empty name as the locale's encoding, which is no choice.
  if (choice.encoding && choice.encoding->empty()) throw UsageError{"--encoding needs a value"};
  choice.nearestLetters = arguments.flag("--nearest-letters");
  // words(1) returns exactly one word or throws, so element 0 exists. It comes after the last
  // option is taken.
  importClassList(command.disk, arguments.words(1)[0], choice, command.out);
  return 0;
}

int runSort(CommandRun& command) {
  const int classNumber = numberOption(command.arguments, "--class", MAX_CLASSES);
  NameOrder order = orderOption(command.arguments, "--by");
  // Comes before the check for a missing class, so that `sort --clas 2` is told of the unknown
  // option --clas and not that --class is missing.
  command.arguments.words(0);
  if (classNumber == 0) throw UsageError{"--class is missing"};
  // Without --by the order is by last name. A false return means a free slot, which counts as
  // wrong usage, not as a data error.
  if (!sortClass(command.disk, classNumber,
                 order == NameOrder::AsListed ? NameOrder::LastName : order, command.out))
    throw UsageError{"class " + std::to_string(classNumber) + " is not assigned"};
  return 0;
}

int runExport(CommandRun& command) {
  CommandArguments& arguments = command.arguments;
  ExportChoice choice;
  choice.classNumber = numberOption(arguments, "--class", MAX_CLASSES);
  choice.setNumber = numberOption(arguments, "--set", MAX_REPORT_SETS);
  choice.blankGrades = command.blankGrades;
  const bool byteOrderMark = arguments.flag("--bom");
  std::optional<std::string> output = arguments.option("-o");
  arguments.words(0);
  // Comes after the arguments are checked, so wrong usage is reported first, and before the report
  // sets are read.
  refuseHalfDoneData(command.dataFolder, command.disk);
  // So that a spreadsheet opened with a double click reads accents as UTF-8.
  const std::string csv = std::string(byteOrderMark ? UTF8_BYTE_ORDER_MARK : "") +
                          exportReportSets(command.disk, choice);
  // The whole text is ready before anything is written, so an export that throws leaves an
  // existing output file alone. "-o -" means standard output, as does leaving -o out.
  if (output && *output != "-")
    writeOutput(command.dataFolder, *output, csv);
  else
    command.out << csv;
  return 0;
}

int runDelete(CommandRun& command) {
  const int classNumber = numberOption(command.arguments, "--class", MAX_CLASSES);
  // --set may be left out, and 0 is then passed on in its place; --class may not.
  const int setNumber = numberOption(command.arguments, "--set", MAX_REPORT_SETS);
  command.arguments.words(0);
  if (classNumber == 0) throw UsageError{"--class is missing"};
  refuseHalfDoneData(command.dataFolder, command.disk);
  deleteClassOrSet(command.disk, classNumber, setNumber, command.out);
  return 0;
}

int runArchives(CommandRun& command) {
  command.arguments.words(0);
  // Having no archives is no error: the note goes to standard error, standard output gets no note,
  // and the status stays 0.
  if (listArchives(command.dataFolder, command.out) == 0)
    command.err << "merivane: there are no archives yet\n";
  return 0;
}

// Without a name, the archives to choose from. A name of two words is an
// archive named with a blank, as archives were named before, typed without
// quotes: "2027-01-03 19.35.29".
int runRestore(CommandRun& command) {
  const std::vector<std::string> words = command.arguments.words(0, 2);
  if (words.empty()) {
    if (listArchives(command.dataFolder, command.out) == 0) {
      command.err << "merivane: there are no archives yet\n";
      return 0;
    }
    // front() below needs at least one name; the case of no archives has returned above.
    const std::vector<std::string> names = archiveNames(command.disk);
    // Old names hold a blank, which the command takes as two words.
    command.out << "to put one back: merivane restore NAME, for example merivane restore "
                << names.front() << "\n";
    return 0;
  }
  const std::string name = words.size() == 2 ? words[0] + " " + words[1] : words[0];
  restoreArchive(command.dataFolder, name, command.out);
  return 0;
}

int runCheck(CommandRun& command) {
  command.arguments.words(0);
  const DataCheck found = checkDataFiles(command.disk, command.out);
  std::ostream& err = command.err;
  // Unreadable files go before other problems: when there are both, only the unreadable ones are
  // counted in this message. Either kind gives status 1, and the closing line on standard output
  // appears only when there is neither.
  if (found.unreadable > 0)
    err << "merivane: " << found.unreadable << " of the " << dataFileNames().size()
        << " data files cannot be read\n";
  else if (found.otherProblems > 0)
    err << "merivane: all " << dataFileNames().size() << " data files read, but with "
        << found.otherProblems << (found.otherProblems == 1 ? " problem" : " problems")
        << " named above\n";
  if (found.unreadable > 0 || found.otherProblems > 0) return 1;
  command.out << "all " << dataFileNames().size() << " data files read\n";
  return 0;
}

}  // namespace mrv
