/*
 * Checks the config text on its way to the program's settings: parseConfigFile turns it into a
 * ConfigFile or a fault, and mergeConfigFile then fills in what a parsed command line left open.
 * The texts are given as strings, so no test here opens a file. Values, fault messages and the
 * shorter reading for commands are tested on the parser alone; the last test joins both steps and
 * ends with the message as the user sees it.
 */
#include "app/config_file.h"

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace mrv {
namespace {

// Handed to the parser as an argument, so that the expected paths do not depend on who runs the
// tests.
const std::string HOME = "/home/pat";

// As the destination is named, so that the cases read as the user types.
std::optional<std::string> named(const std::optional<PrintDestination>& printer) {
  // Keeps "no printer set" apart from any named one, so that a row can expect it.
  if (!printer) return std::nullopt;
  return printer->text();
}

TEST(ConfigFile, ReadsEveryKeyWithCommentsBlanksAndTheHomeFolder) {
  const ConfigReading reading = parseConfigFile(
      "# chosen once\n"
      "\n"
      "printer = pdf:~/Reports\r\n"
      "  paper=LETTER  \n"
      "data = ~/school # not a comment\n"
      "pdf-per-student = yes\n"
      "blank-grades = zero\n",
      ConfigKeys::All, HOME);
  EXPECT_EQ(reading.fault, "");
  EXPECT_EQ(named(reading.config.printer), "pdf:/home/pat/Reports");
  EXPECT_EQ(reading.config.paper, Paper::Letter);
  // Only a # at the start of a line begins a comment; here it belongs to the value.
  EXPECT_EQ(reading.config.data, "/home/pat/school # not a comment");
  EXPECT_EQ(reading.config.pdfPerStudent, true);
  // Comment and blank lines are counted too, which makes this the sixth line.
  EXPECT_EQ(reading.config.pdfPerStudentLine, 6);
  EXPECT_EQ(reading.config.blankGrades, BlankGrades::Zero);
  EXPECT_EQ(parseConfigFile("blank-grades = skip\n", ConfigKeys::All, HOME).config.blankGrades,
            BlankGrades::Skip);
  // A key that is not given stays empty instead of becoming Skip, so the two can be told apart.
  EXPECT_FALSE(parseConfigFile("", ConfigKeys::All, HOME).config.blankGrades);
}

TEST(ConfigFile, ValuesAsTheyAreMeant) {
  struct Case {
    std::string line;
    // Both values are compared in each row, so a printer line must also leave data unset, and the
    // other way round.
    std::optional<std::string> printer;
    std::optional<std::string> data;
  } cases[] = {
      {"printer = lp", "lp", std::nullopt},
      {"printer = lp:Office", "lp:Office", std::nullopt},
      {"printer = ~/out.txt", "/home/pat/out.txt", std::nullopt},
      {"printer = ~pat/out.txt", "~pat/out.txt", std::nullopt},  // only a leading "~/"
      {"data = ~", std::nullopt, "/home/pat"},
      {"data = school reports", std::nullopt, "school reports"},
      {"data = a=b", std::nullopt, "a=b"},  // the first "=" ends the key
      {"printer = pdf: ~/Reports", "pdf:/home/pat/Reports", std::nullopt},  // blank after pdf:
      {"printer = lp:  Office ", "lp:Office", std::nullopt},
      {"Printer = lp", "lp", std::nullopt},  // keys in any letter case
      {"DATA = ~/school", std::nullopt, "/home/pat/school"},
  };
  for (const Case& c : cases) {
    const ConfigReading reading = parseConfigFile(c.line + "\n", ConfigKeys::All, HOME);
    EXPECT_EQ(reading.fault, "") << c.line;
    // In "pdf: ~/Reports" the blank after the prefix is trimmed before the destination is parsed;
    // only then does the ~ stand first in the folder, where expandHome replaces it.
    EXPECT_EQ(named(reading.config.printer), c.printer) << c.line;
    EXPECT_EQ(reading.config.data, c.data) << c.line;
  }
}

// Keys and paper names are taken in any letter case, but yes, no, skip and zero are compared
// exactly, so Yes is a fault. Messages quote the text as written, not in lower case.
TEST(ConfigFile, AWrongLineIsNamedWithWhatIsWrong) {
  struct Case {
    std::string text;
    std::string fault;
  } cases[] = {
      {"colour = blue\n", "line 1: unknown key \"colour\""},
      {"# fine\nprinter lp\n", "line 2: not a line of the form key = value"},
      {"paper = a3\n", "line 1: paper takes a4 or letter, not \"a3\""},
      {"pdf-per-student = maybe\n", "line 1: pdf-per-student takes yes or no, not \"maybe\""},
      {"pdf-per-student = Yes\n", "line 1: pdf-per-student takes yes or no, not \"Yes\""},
      {"blank-grades = none\n", "line 1: blank-grades takes skip or zero, not \"none\""},
      {"printer =\n", "line 1: printer needs a destination"},
      {"printer = lp:\n", "line 1: printer lp: needs a queue name (or lp for the default queue)"},
      {"printer = pdf:\n", "line 1: printer pdf: needs a directory"},
      {"printer = pdf:   \n", "line 1: printer pdf: needs a directory"},
      {"printer = lp: \n", "line 1: printer lp: needs a queue name (or lp for the default queue)"},
      {"Colour = blue\n", "line 1: unknown key \"Colour\""},  // named as written
      {"data =   \n", "line 1: data needs a folder"},
      {"= x\n", "line 1: unknown key \"\""},
      // The first fault is the one told.
      {"paper = a4\nfoo = 1\nbar = 2\n", "line 2: unknown key \"foo\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseConfigFile(c.text, ConfigKeys::All, HOME).fault, c.fault) << c.text;
}

// And at the averages' rule, which export prints by as the page does.
TEST(ConfigFile, CommandsLookAtTheDataAndBlankGradesLinesAlone) {
  // With ConfigKeys::All the first line would already be a fault. For commands the first two lines
  // are passed over before their values are looked at, so the data line is still reached.
  const std::string text =
      "colour = blue\npaper = a3\ndata = ~/reports\nblank-grades = zero\n";
  const ConfigReading commands = parseConfigFile(text, ConfigKeys::ForCommands, HOME);
  EXPECT_EQ(commands.fault, "");
  EXPECT_EQ(commands.config.data, "/home/pat/reports");
  EXPECT_EQ(commands.config.blankGrades, BlankGrades::Zero);
  EXPECT_EQ(parseConfigFile("blank-grades = 0\n", ConfigKeys::ForCommands, HOME).fault,
            "line 1: blank-grades takes skip or zero, not \"0\"");
  EXPECT_FALSE(commands.config.paper);
  EXPECT_EQ(parseConfigFile("data =\n", ConfigKeys::ForCommands, HOME).fault,
            "line 1: data needs a folder");
  // The = is looked for before the key is known, so a line without one is a fault even where other
  // keys are passed over.
  EXPECT_EQ(parseConfigFile("no equals here\n", ConfigKeys::ForCommands, HOME).fault,
            "line 1: not a line of the form key = value");
}

TEST(ConfigFile, TheCommandLineWins) {
  struct Case {
    std::vector<std::string> arguments;
    std::string configText;
    Merge merge;
    std::string printer;
    Paper paper;
    bool pdfPerStudent;
  } cases[] = {
      {{}, "printer = lp\npaper = letter\n", Merge::Done, "lp", Paper::Letter, false},
      {{"--printer", "x.txt", "--paper", "a4"}, "printer = lp\npaper = letter\n", Merge::Done,
       "x.txt", Paper::A4, false},
      {{}, "printer = pdf:/r\npdf-per-student = yes\n", Merge::Done, "pdf:/r", Paper::A4, true},
      {{"--pdf-per-student"}, "printer = pdf:/r\n", Merge::Done, "pdf:/r", Paper::A4, true},
      // One PDF per student means nothing for another printer.
      {{"--pdf-per-student"}, "", Merge::WrongCommandLine, "printout.txt", Paper::A4, true},
      {{"--pdf-per-student", "--printer", "lp"}, "printer = pdf:/r\n", Merge::WrongCommandLine,
       "lp", Paper::A4, true},
      {{}, "printer = lp\npdf-per-student = yes\n", Merge::WrongConfigFile, "lp", Paper::A4, true},
      // The file's "yes" gives way to a printer chosen on the command line.
      {{"--printer", "lp"}, "printer = pdf:/r\npdf-per-student = yes\n", Merge::Done, "lp",
       Paper::A4, false},
  };
  for (const Case& c : cases) {
    CommandLine line = parseCommandLine(c.arguments);
    // Ends the test at a row whose arguments are not a plain start, since merging into it would
    // prove nothing.
    ASSERT_EQ(line.action, CommandLine::Action::Run);
    std::string fault;
    const ConfigFile config = parseConfigFile(c.configText, ConfigKeys::All, HOME).config;
    // In the last row the file's yes is first copied in, then withdrawn, because the printer stays
    // lp and the file did not choose it.
    EXPECT_EQ(mergeConfigFile(config, line, &fault), c.merge) << c.configText;
    EXPECT_EQ(line.printer.text(), c.printer) << c.configText;
    EXPECT_EQ(line.paper, c.paper) << c.configText;
    EXPECT_EQ(line.pdfPerStudent, c.pdfPerStudent) << c.configText;
    EXPECT_EQ(fault.empty(), c.merge == Merge::Done) << c.configText;
  }
  // Each of these lines is right by itself, so the fault appears only in the merge;
  // pdfPerStudentLine has kept the 3 that the message needs.
  CommandLine line = parseCommandLine({});
  std::string fault;
  mergeConfigFile(parseConfigFile("\nprinter = lp\npdf-per-student = yes\n", ConfigKeys::All, HOME)
                      .config,
                  line, &fault);
  EXPECT_EQ(configFaultMessage("/c/merivane.conf", fault),
            "merivane: /c/merivane.conf, line 3: pdf-per-student = yes needs printer = pdf:DIR");
}

}  // namespace
}  // namespace mrv
