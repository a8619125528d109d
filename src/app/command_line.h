// The program's options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "print_destinations/paper.h"
#include "print_destinations/print_destination.h"
#include "records/grade_average.h"

namespace mrv {

struct CommandLine {
  enum class Action { Run, Init, Help, Version, Wrong, Command } action = Action::Run;
  PrintDestination printer;
  Paper paper = Paper::A4;  // for PDF files and print queues
  bool pdfPerStudent = false;  // with a pdf: printer, one file for each student
  // Which of the three were given, so that the config file fills in the rest.
  bool printerGiven = false, paperGiven = false, pdfPerStudentGiven = false;
  std::optional<std::string> dataFolder;  // --data, before a command or among its words
  std::string error;  // for Action::Wrong
  std::vector<std::string> command;  // for Action::Command: its name, then its arguments
  std::string helpTopic;  // for Action::Help: a command's name, or empty for the whole help
  BlankGrades blankGrades = BlankGrades::Skip;  // from the config file alone
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The sheet named by --paper or "paper =", in either case.
std::optional<Paper> paperNamed(std::string name);

// Begins "Usage:", as tools that read a program's help expect.
inline const char USAGE[] =
    "Usage: merivane [--data DIR] [--printer FILE|pdf:DIR|lp|lp:QUEUE]\n"
    "                [--paper a4|letter] [--pdf-per-student]\n"
    "       merivane [--data DIR] --init | --help | --version";

}  // namespace mrv
