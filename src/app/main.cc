// merivane: writes and prints students' progress reports.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/documents_folder.h"
#include "app/kept_printer_switch.h"
#include "app/printer_choice.h"
#include "app/screen_table.h"
#include "app/standard_output.h"
#include "app/start_recovery.h"
#include "app/start_up.h"
#include "exchange/command_errors.h"
#include "classes/import/class_list_shelf.h"
#include "exchange/command_help.h"
#include "exchange/commands.h"
#include "print_destinations/pdf_run_record.h"
#include "setup/new_installation.h"
#include "shell/console/console.h"
#include "shell/console/curses_terminal.h"
#include "shell/error_trap.h"
#include "shell/first_start_question.h"
#include "shell/program_stop.h"
#include "shell/run_program.h"
#include "shell/title_screen.h"
#include "storage/data_files.h"
#include "storage/disk.h"
#include "storage/fault.h"
#include "storage/file_names.h"
#include "storage/shown_text.h"

namespace {

// MERIVANE_VERSION has to be a string literal, because it is joined to the text before it at
// compile time.
constexpr char VERSION[] = "merivane " MERIVANE_VERSION;

// Only the general help prints this, between the usage lines and the help of the commands. The
// count of 46 is typed by hand, while tellMissingFiles takes its count from dataFileNames(), so a
// change to that list has to be made here too.
const char HELP[] =
    "Merivane writes and prints progress reports for up to five classes.\n"
    "It keeps its 46 data files in the data folder: the one --data names;\n"
    "else the current directory when it holds any of them; else the one\n"
    "\"data =\" of ~/.config/merivane/merivane.conf names; else\n"
    "~/.local/share/merivane. A folder without them is offered a new\n"
    "installation.\n\n"
    "Options:\n"
    "  --data DIR       the data folder\n"
    "  --printer DEST   where printing goes: a file (default printout.txt in\n"
    "                   the data folder, appended to), pdf:DIR for a new PDF\n"
    "                   file in DIR for each print run, lp for the default\n"
    "                   print queue, or lp:QUEUE for a named one\n"
    "  --paper SIZE     a4 (the default) or letter, for PDF files and queues\n"
    "  --pdf-per-student  with pdf:DIR, a PDF file for each student's page of\n"
    "                   a class run, named with the student\n"
    "  --init           make a new installation in the current directory (or\n"
    "                   in the --data folder)\n"
    "  --               end of the options\n"
    "  -h, --help       show this text\n"
    "  --version        show the version\n\n"
    "Choices that last are kept in $XDG_CONFIG_HOME/merivane/merivane.conf\n"
    "(~/.config/merivane/merivane.conf), in lines such as\n"
    "\"printer = pdf:~/Reports\", \"paper = letter\", \"data = ~/school\" and\n"
    "\"pdf-per-student = yes\"; the command line wins. NO_COLOR, when set and\n"
    "not empty, turns colours off.\n";

// Makes the installation that the first-start question was answered Y to,
// as init does; the folder is made, parents too. Returns the exit status.
// The folder is locked once it is there, if it was not before.
int makeInstallationIn(const mrv::StartPlaces& place, mrv::DataFolderWriter& writer,
                       std::ostream& messages) {
  std::error_code error;
  // A folder that already exists is no error for create_directories, which then returns false, so
  // the error code is tested and not the result.
  std::filesystem::create_directories(place.dataFolder, error);
  if (error) {
    messages << "merivane: cannot make the folder " << place.shownFolder << ": "
             << mrv::faultWords(error.value(), "") << "\n";
    return 1;
  }
  std::string notice;
  // The folder has to exist by now, since the lock is taken in it. Only a refusal is passed on;
  // the notice of a finished restore or deletion stays in the local string.
  if (std::string refusal = writer.begin(place.dataFolder, &notice); !refusal.empty()) {
    messages << refusal << "\n";
    return 1;
  }
  mrv::DirectoryDisk disk(place.dataFolder);
  return mrv::makeNewInstallation(disk, messages);
}

// What stderr says after the missing-file stop: every missing file and the
// way back.
void tellMissingFiles(const mrv::StartPlaces& place) {
  mrv::DirectoryDisk disk(place.dataFolder);
  const std::vector<std::string> missing = mrv::missingDataFiles(disk);
  // Empty when the files are all there again by the time the folder is looked at after the stop;
  // then nothing is said.
  if (missing.empty()) return;
  std::cerr << "merivane: " << missing.size() << " of the " << mrv::dataFileNames().size()
            << " data files " << (missing.size() == 1 ? "is" : "are") << " missing in "
            << place.shownFolder << ":";
  for (const std::string& name : missing) std::cerr << ' ' << name;
  std::cerr << "\nmerivane: merivane archives lists the copies kept in archive/, and "
               "merivane restore DIR puts one back\n";
}

// The data folder's lock is held already (see beginWriting), so nobody
// else answers the first-start question for the same folder meanwhile.
int run(const mrv::CommandLine& line, const mrv::StartPlaces& place,
        mrv::DataFolderWriter& writer, const std::string& startNotice) {
  mrv::DirectoryDisk disk(place.dataFolder);
  // One data file is enough to count as an installation. A folder that holds some but not all of
  // them is therefore not offered a new one, and a file missed later ends in tellMissingFiles
  // instead.
  const bool noData = !disk.holdsAny(mrv::dataFileNames());
  // Made before the terminal below, so that an exception from here reaches main's handlers with
  // the screen not yet taken. The record path must stay the one DataFolderWriter::begin builds, or
  // a naming cut short would not be found at the next start.
  std::unique_ptr<mrv::PrinterPort> port =
      mrv::makePrinterPort(line.printer, line.paper, line.pdfPerStudent,
                           place.dataFolder + "/" + mrv::PDF_RUN_RECORD);
  // These three outlive the block below, whose end takes the terminal down; what they hold is
  // printed only after that.
  mrv::ProgramStop stop;
  std::string errorMessage;
  int status = 0;
  {
    mrv::CursesTerminal terminal;
    mrv::Console console(terminal);
    mrv::ErrorTrap trap(console);
    mrv::DataFiles files(disk, trap);
    // The printer is bound to *port before the next declaration moves the pointer away. The port
    // object stays at its address and only its owner changes, but port itself is null from then
    // on.
    mrv::Printer printer(*port, trap);
    const mrv::HomePlaces homes = mrv::homePlacesFromEnvironment();
    mrv::KeptPrinterSwitch printerSwitch(
        printer, std::move(port),
        {.destination = line.printer,
         .fromCommandLine = line.printerGiven,
         .paper = line.paper,
         .pdfPerStudent = line.pdfPerStudent,
         .configPath = mrv::configFilePath(homes),
         .dataFolder = place.dataFolder,
         .home = homes.home,
         .defaultPdfFolder = mrv::defaultPdfFolder(homes.home, homes.xdgConfigHome)});
    const char* home = std::getenv("HOME");
    // HOME may be unset, and a std::string must not be built from a null pointer, so an empty
    // string stands in for it.
    mrv::FolderShelf shelf(place.dataFolder, home != nullptr ? home : "");
    mrv::Program program{console, files, printer, shelf, printerSwitch, {}, {}, mrv::clockToday};
    program.state.startNotice = startNotice;
    program.state.blankGrades = line.blankGrades;
    program.state.menuNotice = writer.namingNotice();
    try {
      // The question is put only when the folder holds no data file. A refusal gives status 1,
      // which also keeps runProgram below from starting.
      if (noData && !mrv::askForNewInstallation(console, place.shownFolder)) {
        status = 1;
        errorMessage = "merivane: there is no Merivane data in " + place.shownFolder +
                       "\nmerivane: to make a new installation there: merivane init --data " +
                       mrv::shellWord(place.shownFolder) + "\n";
      } else if (noData) {
        // The messages are collected because curses has the screen now. They go on to standard
        // error after the block if the installation failed, and are dropped if it succeeded.
        std::ostringstream messages;
        status = makeInstallationIn(place, writer, messages);
        if (status != 0) errorMessage = messages.str();
      }
      if (status == 0) status = mrv::runProgram(program, mrv::screenTable(), &stop);
    } catch (const mrv::TerminalClosed&) {
      status = 1;
      stop.message = "merivane: the terminal was closed";
    }
  }
  // Shown on the ordinary screen, so it is still there after the program.
  if (!stop.message.empty()) std::cout << stop.message << std::endl;
  std::cerr << errorMessage;
  if (stop.missingFile) tellMissingFiles(place);
  return status;
}

// The lock on the data folder, its debris cleared and a restore cut short
// finished; 1 with the reason on standard error when the folder is not ours.
int beginWriting(mrv::DataFolderWriter& writer, const std::string& folder, std::string* notice) {
  try {
    // Failure comes in two forms: a returned refusal is printed as it stands, while a thrown
    // CommandFailed carries only the reason and gets the program's name put before it.
    std::string refusal = writer.begin(folder, notice);
    if (refusal.empty()) return 0;
    std::cerr << refusal << "\n";
  } catch (const mrv::CommandFailed& failure) {
    std::cerr << "merivane: " << failure.what() << "\n";
  }
  return 1;
}

// What a command, the help or the version said goes out only now, so that
// a failure to write it (a full disk, a closed output) is the exit status.
int finishOutput(const std::ostringstream& out, int status, bool outputClosed) {
  const int fault = mrv::writeStandardOutput(out.str(), outputClosed);
  if (fault == 0) return status;
  std::cerr << "merivane: the output cannot be written: "
            << (fault == EBADF ? "standard output is closed" : mrv::faultWords(fault, "")) << "\n";
  // A failure the command reported itself outranks the failed write: status 2 stays 2, while 0
  // becomes 1.
  return status != 0 ? status : 1;
}

// Messages quote outside text (folder and file names, config lines), whose
// control bytes must not reach the terminal that shows standard error.
class ShownStandardError {
 public:
  // original_ is declared before shown_ and so is set first, which shown_ relies on when it is
  // built from it.
  ShownStandardError() : original_(std::cerr.rdbuf()), shown_(original_) {
    std::cerr.rdbuf(&shown_);
  }
  ~ShownStandardError() {
    // The flush comes while the filter is still in place. The old buffer must be back before
    // shown_ is destroyed, or std::cerr would point to a dead object.
    std::cerr.flush();
    std::cerr.rdbuf(original_);
  }

 private:
  // Borrowed from std::cerr and never deleted here.
  std::streambuf* original_;
  mrv::ShownTextBuffer shown_;
};

}  // namespace

// Each action but Run returns from within the switch; Run goes on below it to the lock and the
// screens. The statuses set here are 1 for a failure, 2 for a wrong command line or printer
// destination and 3 for an unexpected exception.
int main(int argc, char** argv) {
  // Comes before anything can open a descriptor. Afterwards descriptor 1 is open on /dev/null and
  // writes to it succeed, so this flag is the only sign left that the output goes nowhere.
  const bool outputClosed = mrv::openClosedStandardStreams();
  // It needs a name: a temporary would be destroyed at the end of the statement and take the
  // filter away again.
  const ShownStandardError shownErrors;
  std::set_terminate([] {
    // The terminal is put back first, so that the message lands on the ordinary screen. A
    // terminate handler must not return, hence the abort.
    mrv::CursesTerminal::restore();
    std::fputs("merivane: stopped by an internal error\n", stderr);
    std::abort();
  });
  mrv::CommandLine line = mrv::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case mrv::CommandLine::Action::Wrong:
      std::cerr << "merivane: " << line.error << "\n"
                << mrv::USAGE << "\n" << mrv::commandsUsage() << "\n";
      return 2;
    case mrv::CommandLine::Action::Help: {
      std::ostringstream out;
      if (!line.helpTopic.empty())
        out << mrv::commandHelp(line.helpTopic).value_or("");
      else
        out << mrv::USAGE << "\n" << mrv::commandsUsage() << "\n\n" << HELP << "\n"
            << mrv::commandsHelp();
      return finishOutput(out, 0, outputClosed);
    }
    case mrv::CommandLine::Action::Command: {
      const mrv::StartPlaces place = mrv::prepareStart(line, mrv::ConfigKeys::ForCommands, std::cerr);
      if (place.status != 0) return place.status;
      // The command writes into memory, so nothing reaches standard output until it has finished
      // and its status is known.
      std::ostringstream out;
      const int status = mrv::runCommand(line.command,
                                         {place.dataFolder, mrv::emptyFolderRefusal(place)},
                                         line.blankGrades, out, std::cerr);
      return finishOutput(out, status, outputClosed);
    }
    case mrv::CommandLine::Action::Version: {
      std::ostringstream out;
      out << VERSION << "\n";
      return finishOutput(out, 0, outputClosed);
    }
    case mrv::CommandLine::Action::Init: {
      mrv::DataFolderWriter writer;
      const mrv::StartPlaces place = mrv::installationPlace(line);
      const int status = makeInstallationIn(place, writer, std::cerr);
      // This goes to standard error like the other messages of init, which leaves standard output
      // unused.
      if (status == 0)
        std::cerr << "merivane: it is in " << place.shownFolder
                  << ", and merivane started in that folder (or with --data "
                  << mrv::shellWord(place.shownFolder) << ") uses it\n";
      return status;
    }
    case mrv::CommandLine::Action::Run:
      break;
  }
  const mrv::StartPlaces place = mrv::prepareStart(line, mrv::ConfigKeys::All, std::cerr);
  if (place.status != 0) return place.status;
  // Asked before the lock is taken. It also loads the printing module that makePrinterPort needs
  // later, where a failure could only be thrown.
  if (std::string problem = mrv::destinationProblem(line.printer); !problem.empty()) {
    std::cerr << "merivane: " << problem << "\n";
    return 2;
  }
  // Before anything else is done in the data folder, and before the screen
  // is taken: a second copy is refused with the terminal untouched.
  mrv::DataFolderWriter writer;
  std::string notice;
  if (int status = beginWriting(writer, place.dataFolder, &notice)) return status;
  try {
    // A notice gets a leading space, as ERASING_FINISHED_NOTICE has, and is cut to 80 bytes in
    // all: of one 85 bytes long, the first 79 are kept. An empty one stays empty and does not
    // become a single space.
    return run(line, place, writer, notice.empty() ? "" : (" " + notice).substr(0, 80));
  } catch (const mrv::TerminalUnusable& error) {
    std::cerr << "merivane: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    // Exceptions from makePrinterPort arrive here too, before any terminal was built, so restore
    // is called whether or not curses was started.
    mrv::CursesTerminal::restore();
    std::cerr << "merivane: stopped by an internal error: " << error.what() << "\n";
    return 3;
  }
}
