// merivane: writes and prints students' progress reports.
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/printer_choice.h"
#include "app/screen_table.h"
#include "exchange/command_errors.h"
#include "exchange/commands.h"
#include "exchange/data_folder_writer.h"
#include "setup/new_installation.h"
#include "shell/console/console.h"
#include "shell/console/curses_terminal.h"
#include "shell/error_trap.h"
#include "shell/run_program.h"
#include "storage/data_files.h"
#include "storage/disk.h"
#include "storage/file_names.h"

namespace {

constexpr char VERSION[] = "merivane " MERIVANE_VERSION;

const char HELP[] =
    "Merivane writes and prints progress reports for up to five classes.\n"
    "It keeps its 46 data files in the current directory.\n\n"
    "Options:\n"
    "  --printer DEST   where printing goes: a file (default printout.txt,\n"
    "                   appended to), pdf:DIR for a new PDF file in DIR for\n"
    "                   each print run, lp for the default print queue, or\n"
    "                   lp:QUEUE for a named one\n"
    "  --paper SIZE     a4 (the default) or letter, for PDF files and queues\n"
    "  --init           make a new installation in the current directory\n"
    "  -h, --help       show this text\n"
    "  --version        show the version\n";

int run(const mrv::CommandLine& line, const std::string& startNotice) {
  mrv::DirectoryDisk disk(".");
  std::unique_ptr<mrv::PrinterPort> port = mrv::makePrinterPort(line.printer, line.paper);
  std::string stopMessage;
  int status = 0;
  {
    mrv::CursesTerminal terminal;
    mrv::Console console(terminal);
    mrv::ErrorTrap trap(console);
    mrv::DataFiles files(disk, trap);
    mrv::Printer printer(*port, trap);
    mrv::Program program{console, files, printer, {}};
    program.state.startNotice = startNotice;
    try {
      status = mrv::runProgram(program, mrv::screenTable(), &stopMessage);
    } catch (const mrv::TerminalClosed&) {
      status = 1;
      stopMessage = "merivane: the terminal was closed";
    }
  }
  // Shown on the ordinary screen, so it is still there after the program.
  if (!stopMessage.empty()) std::cout << stopMessage << std::endl;
  return status;
}

// The lock on the data folder, its debris cleared and a restore cut short
// finished; 1 with the reason on standard error when the folder is not ours.
int beginWriting(mrv::DataFolderWriter& writer, const std::string& folder, std::string* notice) {
  try {
    std::string refusal = writer.begin(folder, notice);
    if (refusal.empty()) return 0;
    std::cerr << refusal << "\n";
  } catch (const mrv::CommandFailed& failure) {
    std::cerr << "merivane: " << failure.what() << "\n";
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate([] {
    mrv::CursesTerminal::restore();
    std::fputs("merivane: stopped by an internal error\n", stderr);
    std::abort();
  });
  mrv::CommandLine line = mrv::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case mrv::CommandLine::Action::Wrong:
      std::cerr << "merivane: " << line.error << "\n"
                << mrv::USAGE << "\n" << mrv::COMMANDS_USAGE << "\n";
      return 2;
    case mrv::CommandLine::Action::Help:
      std::cout << mrv::USAGE << "\n" << mrv::COMMANDS_USAGE << "\n\n" << HELP << "\n"
                << mrv::COMMANDS_HELP;
      return 0;
    case mrv::CommandLine::Action::Command:
      return mrv::runCommand(line.command, ".", std::cout, std::cerr);
    case mrv::CommandLine::Action::Version:
      std::cout << VERSION << "\n";
      return 0;
    case mrv::CommandLine::Action::Init: {
      mrv::DataFolderWriter writer;
      std::string notice;
      if (int status = beginWriting(writer, ".", &notice)) return status;
      if (!notice.empty()) std::cout << notice << "\n";
      mrv::DirectoryDisk disk(".");
      return mrv::makeNewInstallation(disk, std::cerr);
    }
    case mrv::CommandLine::Action::Run:
      break;
  }
  if (std::string problem = mrv::destinationProblem(line.printer); !problem.empty()) {
    std::cerr << "merivane: " << problem << "\n";
    return 2;
  }
  // Before anything else is done in the data folder, and before the screen
  // is taken: a second copy is refused with the terminal untouched.
  mrv::DataFolderWriter writer;
  std::string notice;
  if (int status = beginWriting(writer, ".", &notice)) return status;
  try {
    return run(line, notice.empty() ? "" : (" " + notice).substr(0, 80));
  } catch (const mrv::TerminalUnusable& error) {
    std::cerr << "merivane: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    mrv::CursesTerminal::restore();
    std::cerr << "merivane: stopped by an internal error: " << error.what() << "\n";
    return 3;
  }
}
