#include "app/command_line.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(CommandLine, Options) {
  using A = CommandLine::Action;
  struct Case {
    std::vector<std::string> arguments;
    A action;
    std::string printer;
    Paper paper = Paper::A4;
    bool pdfPerStudent = false;
  } cases[] = {
      {{}, A::Run, "printout.txt"},
      {{"--printer", "out.txt"}, A::Run, "out.txt"},
      {{"--printer=lp:Office"}, A::Run, "lp:Office"},
      {{"--init"}, A::Init, "printout.txt"},
      {{"init"}, A::Init, "printout.txt"},
      {{"--printer", "out.txt", "init"}, A::Wrong, "out.txt"},  // a command comes first
      {{"--help"}, A::Help, "printout.txt"},
      {{"--version"}, A::Version, "printout.txt"},
      {{"--bogus"}, A::Wrong, "printout.txt"},
      {{"--printer"}, A::Wrong, "printout.txt"},
      {{"extra"}, A::Wrong, "printout.txt"},
      {{"--printer", "pdf:out", "--paper", "letter"}, A::Run, "pdf:out", Paper::Letter},
      {{"--paper=A4", "--printer=lp"}, A::Run, "lp"},
      {{"--paper", "Letter"}, A::Run, "printout.txt", Paper::Letter},
      {{"--paper", "a3"}, A::Wrong, "printout.txt"},
      {{"--paper"}, A::Wrong, "printout.txt"},
      // An empty queue or directory is a mistake, not the default queue.
      {{"--printer", "lp:"}, A::Wrong, "lp:"},
      {{"--printer=pdf:"}, A::Wrong, "pdf:"},
      {{"help"}, A::Help, "printout.txt"},
      {{"init", "now"}, A::Wrong, "printout.txt"},
      {{"--init", "check"}, A::Wrong, "printout.txt"},
      {{"check"}, A::Command, "printout.txt"},
      {{"export", "--printer", "x"}, A::Command, "printout.txt"},
      // A file per student is for PDF files only.
      {{"--pdf-per-student", "--printer", "pdf:out"}, A::Run, "pdf:out", Paper::A4, true},
      {{"--pdf-per-student"}, A::Wrong, "printout.txt", Paper::A4, true},
      {{"--printer=lp", "--pdf-per-student"}, A::Wrong, "lp", Paper::A4, true},
  };
  for (const Case& c : cases) {
    CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.printer, c.printer);
    EXPECT_EQ(line.paper, c.paper);
    EXPECT_EQ(line.pdfPerStudent, c.pdfPerStudent);
  }
}

}  // namespace
}  // namespace mrv
