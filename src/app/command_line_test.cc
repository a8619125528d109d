/*
 * Feeds argument lists to parseCommandLine and compares fields of the CommandLine that comes back.
 * The first table looks at the action, printer, paper and per-student choice, the second at the
 * error text, command words, help topic and data folder. A mistake reaches the caller as a result
 * with Action::Wrong, not as an exception, so wrong rows pass through the same loops as good ones.
 * Each row is parsed into a fresh CommandLine and depends on no other.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using A = CommandLine::Action;
using Words = std::vector<std::string>;

TEST(CommandLine, Options) {
  struct Case {
    Words arguments;
    A action;
    // Compared with printer.text(); printout.txt is how a destination that no option has set
    // reads.
    std::string printer;
    // These defaults match those of CommandLine, so a row names them only when it expects
    // something else.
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
      {{"--printer", "lp:"}, A::Wrong, "printout.txt"},
      {{"--printer=pdf:"}, A::Wrong, "printout.txt"},
      {{"help"}, A::Help, "printout.txt"},
      {{"init", "now"}, A::Wrong, "printout.txt"},
      {{"--init", "check"}, A::Wrong, "printout.txt"},
      {{"check"}, A::Command, "printout.txt"},
      {{"export", "--printer", "x"}, A::Command, "printout.txt"},
      {{"--"}, A::Run, "printout.txt"},
      // A file per student is for PDF files only, but the config file may
      // still name the printer: that is checked once it has been read.
      {{"--pdf-per-student", "--printer", "pdf:out"}, A::Run, "pdf:out", Paper::A4, true},
      {{"--pdf-per-student"}, A::Run, "printout.txt", Paper::A4, true},
  };
  for (const Case& c : cases) {
    // What was stored before a fault stays in the result: in the row that ends in init, out.txt is
    // set first and the command refused afterwards. A printer that cannot be parsed is not stored,
    // so lp: leaves the default.
    CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.printer.text(), c.printer);
    EXPECT_EQ(line.paper, c.paper);
    EXPECT_EQ(line.pdfPerStudent, c.pdfPerStudent);
  }
}

// "--" ends the options of the program and of each command, --data goes
// before a command or among its words, and the help of one command has two
// spellings.
TEST(CommandLine, CommandsHelpDataAndTheEndOfOptions) {
  struct Case {
    Words arguments;
    A action;
    // Fields that a row leaves out are expected to be empty, so a row also fails when the parser
    // fills in something extra, such as command words for a help request.
    std::string error = "";
    Words command = {};
    std::string helpTopic = "";
    std::optional<std::string> data = std::nullopt;
  } cases[] = {
      {{"--", "--help"}, A::Wrong, "unknown command --help"},
      {{"--", "check"}, A::Command, "", {"check"}},
      {{"frobnicate"}, A::Wrong, "unknown command frobnicate"},
      {{"--data", "d", "frobnicate"}, A::Wrong, "unknown command frobnicate", {}, "", "d"},
      {{"-"}, A::Wrong, "unknown command -"},
      {{"--nope", "check"}, A::Wrong, "unknown option --nope"},
      {{"import", "--", "-list.csv"}, A::Command, "", {"import", "--", "-list.csv"}},
      {{"import", "--", "--help"}, A::Command, "", {"import", "--", "--help"}},
      {{"import", "--", "--data", "x"}, A::Command, "", {"import", "--", "--data", "x"}},
      {{"init", "--help"}, A::Help, "", {}, "init"},
      {{"export", "-o", "x.csv", "--help"}, A::Help, "", {}, "export"},
      {{"check", "-h"}, A::Help, "", {}, "check"},
      {{"help", "import"}, A::Help, "", {}, "import"},
      {{"help", "help"}, A::Help, "", {}, "help"},
      {{"help", "--", "init"}, A::Help, "", {}, "init"},
      {{"help", "nosuch"}, A::Wrong, "unknown command nosuch"},
      {{"help", "import", "export"}, A::Wrong, "help takes one command's name"},
      {{"--data", "/d", "check"}, A::Command, "", {"check"}, "", "/d"},
      {{"check", "--data", "/d"}, A::Command, "", {"check"}, "", "/d"},
      {{"export", "--data=/d", "-o", "x"}, A::Command, "", {"export", "-o", "x"}, "", "/d"},
      {{"check", "--data"}, A::Wrong, "--data needs a value"},
      {{"--data", "/d"}, A::Run, "", {}, "", "/d"},
      {{"--data", "/d", "--init"}, A::Init, "", {}, "", "/d"},
      {{"init", "--data", "/d"}, A::Init, "", {}, "", "/d"},
      {{"init", "--", "x"}, A::Wrong, "init takes no arguments (only --data DIR)"},
      {{"--data"}, A::Wrong, "--data needs a value"},
      {{"--data="}, A::Wrong, "--data needs a value"},
  };
  for (const Case& c : cases) {
    const std::string shown = testing::PrintToString(c.arguments);
    // From export --data=/d -o x the option is lifted out, leaving export, -o and x as the command
    // and /d as the folder.
    CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.error, c.error) << shown;
    EXPECT_EQ(line.command, c.command) << shown;
    EXPECT_EQ(line.helpTopic, c.helpTopic) << shown;
    EXPECT_EQ(line.dataFolder, c.data) << shown;
  }
}

// mergeConfigFile asks the Given flags before it lets the config file fill in a value, so the
// option itself has to set them.
TEST(CommandLine, PdfPerStudentIsNoted) {
  CommandLine line = parseCommandLine({"--pdf-per-student", "--printer", "pdf:r"});
  EXPECT_TRUE(line.pdfPerStudent);
  EXPECT_TRUE(line.pdfPerStudentGiven);
  EXPECT_TRUE(line.printerGiven);
  // paper holds A4 here all the same; only this flag tells that no option chose it.
  EXPECT_FALSE(line.paperGiven);
  EXPECT_FALSE(parseCommandLine({}).pdfPerStudent);
}

}  // namespace
}  // namespace mrv
