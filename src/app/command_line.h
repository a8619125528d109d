// The program's options.
#pragma once

#include <string>
#include <vector>

#include "printers/paper.h"

namespace mrv {

struct CommandLine {
  enum class Action { Run, Init, Help, Version, Wrong, Command } action = Action::Run;
  std::string printer = "printout.txt";
  Paper paper = Paper::A4;  // for PDF files and print queues
  bool pdfPerStudent = false;  // a PDF file for each student's pages
  std::string error;  // for Action::Wrong
  std::vector<std::string> command;  // for Action::Command: its name, then its arguments
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Begins "Usage:", as tools that read a program's help expect.
inline const char USAGE[] =
    "Usage: merivane [--printer FILE|pdf:DIR|lp|lp:QUEUE] [--paper a4|letter]\n"
    "                [--pdf-per-student]\n"
    "       merivane --init | --help | --version";

}  // namespace mrv
