// Where the commands find their data, and how they are told apart and
// explained, through the real program.
#include "app/start_up.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "testing/program_run.h"

namespace mrv {
namespace {

// What check prints for a complete installation; the number has to follow the list of data files.
const std::string ALL_READ = "all 46 data files read\n";

TEST(CommandStart, FindsTheDataFolderByTheSameRule) {
  DataDirectory installed(MERIVANE_BINARY);
  const std::string folder = installed.path() + "/data";
  DataDirectory empty(MERIVANE_BINARY, false);
  struct Case {
    std::string why;
    std::vector<std::string> arguments;
    std::string config;  // "" for no config file
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {"--data before the command", {"--data", folder, "check"}, "", 0, ALL_READ, ""},
      {"--data among its words", {"check", "--data", folder}, "", 0, ALL_READ, ""},
      {"the config file's data =", {"check"}, "data = " + folder + "\n", 0, ALL_READ, ""},
      {"--data wins over the config", {"check", "--data=" + folder}, "data = /nowhere\n", 0,
       ALL_READ, ""},
      {"keys the commands do not read", {"check"}, "colour = blue\ndata = " + folder + "\n", 0,
       ALL_READ, ""},
      {"a bad data line", {"check"}, "# mine\ndata =\n", 2, "",
       "merivane: " + empty.path() + "/home/.config/merivane/merivane.conf, line 2: "
       "data needs a folder\n"},
  };
  for (const Case& c : cases) {
    if (!c.config.empty()) empty.putInHome(".config/merivane/merivane.conf", c.config);
    ProgramRun run = empty.run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.why;
    EXPECT_EQ(run.out, c.out) << c.why;
    EXPECT_EQ(run.err, c.err) << c.why;
    empty.putInHome(".config/merivane/merivane.conf", "");
  }
  // Without any of them: the data home, which holds nothing yet, and one
  // line says so, naming the folder, the rule and the ways on.
  const std::string home = empty.path() + "/home";
  const std::string refusal =
      "merivane: there are no data files in " + home + "/.local/share/merivane (the default "
      "data folder: --data names none, nor does \"data =\" of " + home +
      "/.config/merivane/merivane.conf, and the current folder holds no data file); merivane "
      "init --data " + home + "/.local/share/merivane makes a new installation there, or "
      "--data DIR names the folder that holds them\n";
  for (const char* command : {"check", "export", "sort", "import"}) {
    ProgramRun run = empty.run({command});
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.out, "") << command;
    EXPECT_EQ(run.err, refusal) << command;
  }
  ProgramRun given = empty.run({"export", "--data", home});
  EXPECT_TRUE(given.err.starts_with("merivane: there are no data files in " + home +
                                    " (the folder that --data names); merivane init --data "))
      << given.err;
  // init says where it made the installation, and how it is found again.
  ProgramRun made = empty.run({"init", "--data", home + "/school"});
  EXPECT_EQ(made.status, 0);
  EXPECT_EQ(made.err, "merivane: new installation made: 46 data files\nmerivane: it is in " +
                          home + "/school, and merivane started in that folder (or with --data " +
                          home + "/school) uses it\n");
  // Archives and restore have nothing to say of an empty folder but that.
  EXPECT_EQ(empty.run({"archives"}).err, "merivane: there are no archives yet\n");
  EXPECT_EQ(empty.snapshot().size(), 0u);  // the current folder was not touched
}

// The screens read every key and stop on a wrong one before they need a
// terminal; the commands read "data =" alone; --help and --version nothing.
TEST(CommandStart, AWrongConfigFileStopsOnlyWhatReadsIt) {
  DataDirectory data(MERIVANE_BINARY);
  const std::string config = data.path() + "/home/.config/merivane/merivane.conf";
  data.putInHome(".config/merivane/merivane.conf", "paper = a4\ncolour = blue\n");
  ProgramRun screens = data.run({});
  EXPECT_EQ(screens.status, 2);
  EXPECT_EQ(screens.err, "merivane: " + config + ", line 2: unknown key \"colour\"\n");
  EXPECT_EQ(data.run({"check"}).out, ALL_READ);
  EXPECT_EQ(data.run({"--help"}).status, 0);
  EXPECT_EQ(data.run({"--version"}).status, 0);
  // A folder in the file's place is named as one.
  std::filesystem::remove(config);
  data.putInHome(".config/merivane/merivane.conf/x", "");
  EXPECT_EQ(data.run({"check"}).err, "merivane: " + config + ": it is a folder, not a file\n");
}

// Read as a class list is: a FIFO would hang every start, a device never
// end; each is named at once, as a folder is, with status 2.
TEST(CommandStart, AConfigFileThatIsNoPlainFileIsNamedAtOnce) {
  DataDirectory data(MERIVANE_BINARY);
  const std::filesystem::path config = data.path() + "/home/.config/merivane/merivane.conf";
  std::filesystem::create_directories(config.parent_path());
  struct Case {
    std::string why;
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"a FIFO", [&] { mkfifo(config.c_str(), 0644); }, "it is a FIFO, not a plain file"},
      {"a device", [&] { std::filesystem::create_symlink("/dev/zero", config); },
       "it is a device, not a plain file"},
      {"a folder", [&] { std::filesystem::create_directory(config); },
       "it is a folder, not a file"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(config);
    c.make();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"check"}, std::vector<std::string>{}}) {
      const auto start = std::chrono::steady_clock::now();
      ProgramRun run = data.run(arguments);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.why;
      EXPECT_EQ(run.status, 2) << c.why;
      EXPECT_EQ(run.err, "merivane: " + config.string() + ": " + c.reason + "\n") << c.why;
    }
  }
}

// A key or value quoted in a message keeps no byte that a terminal acts
// on: a title sequence is shown, not sent.
TEST(CommandStart, ConfigTextIsQuotedWithoutItsControlBytes) {
  DataDirectory data(MERIVANE_BINARY);
  const std::string config = data.path() + "/home/.config/merivane/merivane.conf";
  data.putInHome(".config/merivane/merivane.conf", "\x1B]0;X\x07 = 1\npaper = \x9B" "2J\n");
  ProgramRun run = data.run({});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "merivane: " + config + ", line 1: unknown key \"^[]0;X^G\"\n");
  data.putInHome(".config/merivane/merivane.conf", "paper = \xC2\x9B" "2J\n");
  EXPECT_EQ(data.run({}).err,
            "merivane: " + config + ", line 1: paper takes a4 or letter, not \"\\x9b2J\"\n");
}

TEST(CommandStart, InitMakesItsInstallationInTheDataOptionsFolder) {
  DataDirectory empty(MERIVANE_BINARY, false);
  // Neither "made" nor "on" exists yet, so init has to create the parents as well, and the space
  // must survive in the path.
  const std::string deep = empty.path() + "/made/on/the way";
  ProgramRun run = empty.run({"init", "--data", deep});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(empty.run({"--data", deep, "check"}).out, ALL_READ);
  EXPECT_EQ(empty.snapshot().size(), 0u);
  // Without --data, the current folder, whatever the config file says.
  empty.putInHome(".config/merivane/merivane.conf", "data = " + deep + "\n");
  EXPECT_EQ(empty.run({"--init"}).status, 0);
  // The config names a folder that is already complete, yet the 46 files appear in the current
  // one: init goes by the command line alone.
  EXPECT_EQ(empty.snapshot().size(), 46u);
}

TEST(CommandStart, HelpOfOneCommandInBothSpellings) {
  DataDirectory data(MERIVANE_BINARY);
  // Each command is asked for help in both ways, and the second answer must equal the first to the
  // byte, so the two spellings cannot drift apart.
  for (const std::string command : {"import", "export", "archives", "restore", "check", "init"}) {
    ProgramRun asked = data.run({"help", command});
    EXPECT_EQ(asked.status, 0) << command;
    EXPECT_EQ(asked.err, "") << command;
    EXPECT_TRUE(asked.out.starts_with("Usage: merivane " + command)) << asked.out;
    EXPECT_NE(asked.out.find("\nExample:\n  merivane " + command), std::string::npos) << asked.out;
    ProgramRun option = data.run({command, "--help"});
    EXPECT_EQ(option.status, 0) << command;
    EXPECT_EQ(option.out, asked.out) << command;
  }
  EXPECT_NE(data.run({"help", "export"}).out.find("  --data DIR"), std::string::npos);
}

TEST(CommandStart, WordsThatAreNoCommandAndTheEndOfOptions) {
  DataDirectory data(MERIVANE_BINARY);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string errStart;
  } cases[] = {
      {{"frobnicate"}, 2, "merivane: unknown command frobnicate\nUsage: merivane "},
      {{"--", "--help"}, 2, "merivane: unknown command --help\nUsage: merivane "},
      {{"help", "frobnicate"}, 2, "merivane: unknown command frobnicate\n"},
      {{"export", "-o", "nodir/x.csv"}, 1,
       "merivane: nodir/x.csv cannot be written: no such file or folder: nodir\n"},
      {{"import", "--", "-list.csv"}, 0, ""},
  };
  data.put("-list.csv", "name\nAl Ames\n");
  for (const Case& c : cases) {
    ProgramRun run = data.run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << run.err;
    EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
    if (c.errStart.empty()) {
      EXPECT_EQ(run.err, "");
    }
  }
  EXPECT_FALSE(data.exists("nodir"));
  EXPECT_NE(data.contents("class1").find("\"Al Ames\""), std::string::npos);
}

// A word of plain characters comes back unchanged; a space, a quote or a dollar sign puts the
// whole word in single quotes, where the shell expands nothing. In C++ spelling each backslash is
// doubled, so the third result reads '/tmp/it'\''s' at the shell.
TEST(ShellWord, QuotesWhatTheShellWouldSplit) {
  EXPECT_EQ(shellWord("/home/pat/.local/share/merivane"), "/home/pat/.local/share/merivane");
  EXPECT_EQ(shellWord("/home/pat/school reports"), "'/home/pat/school reports'");
  EXPECT_EQ(shellWord("/tmp/it's"), "'/tmp/it'\\''s'");
  EXPECT_EQ(shellWord("/a/$HOME"), "'/a/$HOME'");
}

}  // namespace
}  // namespace mrv
