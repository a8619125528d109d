/*
 * Turns the program's argument words into one CommandLine, which says what to do and with which
 * printer and paper. The words are read left to right: the first may be a command that takes all
 * the rest, and otherwise options fill in fields or end the reading at once. Checks that weigh the
 * finished settings wait until the words have run out. A mistake is not thrown or printed here; it
 * comes back as Action::Wrong with its text in error.
 */
#include "app/command_line.h"

#include <cctype>
#include <optional>

#include "exchange/commands.h"

namespace mrv {

namespace {

// The sheet named by --paper, in either case; empty when it is no sheet.
std::optional<Paper> paperNamed(std::string name) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char may hold for non-ASCII bytes.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "a4") return Paper::A4;
  if (name == "letter") return Paper::Letter;
  return std::nullopt;
}

// What is wrong with a --printer destination, or empty.
std::string printerProblem(const std::string& destination) {
  if (destination == "lp:") return "--printer lp: needs a queue name (or lp for the default queue)";
  if (destination == "pdf:") return "--printer pdf: needs a directory";
  return "";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // A command comes first, and the words after it are its own.
    if (i == 0 && isCommandName(a)) {
      line.action = CommandLine::Action::Command;
      line.command = arguments;
      return line;
    }
    if (i == 0 && arguments.size() == 1 && (a == "init" || a == "help")) {
      line.action = a == "init" ? CommandLine::Action::Init : CommandLine::Action::Help;
      return line;
    }
    // This branch does not return, so later words still count: "--init --bogus" ends as Wrong.
    if (a == "--init") {
      line.action = CommandLine::Action::Init;
    } else if (a == "--help" || a == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (a == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (a == "--printer" && i + 1 < arguments.size() && !arguments[i + 1].empty()) {
      line.printer = arguments[++i];
    } else if (a.rfind("--printer=", 0) == 0 && a.size() > 10) {
      // "--printer=" is 10 characters long, so "--printer=lp" leaves "lp".
      line.printer = a.substr(10);
    } else if (a == "--pdf-per-student") {
      line.pdfPerStudent = true;
    } else if (a == "--paper" && i + 1 < arguments.size() && paperNamed(arguments[i + 1])) {
      line.paper = *paperNamed(arguments[++i]);
    } else if (a.rfind("--paper=", 0) == 0 && paperNamed(a.substr(8))) {
      line.paper = *paperNamed(a.substr(8));
    } else {
      line.action = CommandLine::Action::Wrong;
      line.error = a == "--printer" ? "--printer needs a destination" : "unknown option " + a;
      if (a == "--paper" || a.rfind("--paper=", 0) == 0) line.error = "--paper takes a4 or letter";
      return line;
    }
  }
  // Tested after the loop because the two options may come in either order.
  if (line.pdfPerStudent && line.printer.rfind("pdf:", 0) != 0) {
    line.action = CommandLine::Action::Wrong;
    line.error = "--pdf-per-student needs --printer pdf:DIR";
  }
  if (std::string problem = printerProblem(line.printer); !problem.empty()) {
    line.action = CommandLine::Action::Wrong;
    line.error = problem;
  }
  return line;
}

}  // namespace mrv
