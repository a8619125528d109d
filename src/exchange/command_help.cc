#include "exchange/command_help.h"

#include <map>

namespace mrv {

namespace {

// Said of every command that works on the data files.
const char DATA_RULE[] =
    "  --data DIR       work on the data files in DIR; without it, those of the\n"
    "                   current folder when it holds any, else the folder that\n"
    "                   \"data =\" of merivane.conf names, else\n"
    "                   $XDG_DATA_HOME/merivane (~/.local/share/merivane)\n"
    "  --               ends the options: the words after it are plain words\n";

struct Help {
  std::string usage;
  std::string rules;  // the arguments and rules, before DATA_RULE
  std::string example;
  bool onData = true;  // whether DATA_RULE applies
};

const std::map<std::string, Help> HELPS = {
    {"import",
     {"merivane import FILE.csv [--name CLASS] [--sort last|first] [--again] [--data DIR]",
      "Makes a new class in the lowest free class slot from a class list saved\n"
      "by a spreadsheet: comma-, semicolon- or tab-separated text in UTF-8,\n"
      "UTF-16 (with a byte order mark) or Windows-1252, with a name column\n"
      "(\"name\", \"student\", \"student name\", \"full name\", \"pupil\" or\n"
      "\"learner\") or a last-name column (\"last name\", \"surname\", ...) with a\n"
      "first-name column (\"first name\", \"given name\", ...), and at most 36\n"
      "students. The class is named CLASS, or after the file, and gets the one\n"
      "category GRADES weighted 100. A list that cannot be taken is refused,\n"
      "naming every line that cannot be taken and the reason, and nothing is\n"
      "written. A list that a class already holds is refused too.\n"
      "  FILE.csv         the class list (after --, a name that begins with -)\n"
      "  --name CLASS     the class's name, up to 20 characters\n"
      "  --sort last      the students in order of last name, then first name;\n"
      "                   --sort first: in order of first name\n"
      "  --again          import a list that a class already holds\n",
      "merivane import \"Math 7.csv\" --name \"Math 7\" --sort last"}},
    {"sort",
     {"merivane sort --class N [--by last|first] [--data DIR]",
      "Puts the students of an assigned class in order of last name, then\n"
      "first name (or of first name), letter case and accents aside, and saves\n"
      "the class. Report sets already made keep the order they were made in,\n"
      "since each holds its own copy of the list.\n"
      "  --class N        the class, 1 to 5\n"
      "  --by last        the order (the default); --by first: by first name\n",
      "merivane sort --class 2 --by last"}},
    {"export",
     {"merivane export [--class N] [--set M] [--bom] [-o FILE] [--data DIR]",
      "Writes report sets as CSV (UTF-8, CR LF, a header row), one row per\n"
      "student with the grades and the averages of the printed page: every\n"
      "complete and incomplete set, or those of class N and set M.\n"
      "  --class N        only class N, 1 to 5\n"
      "  --set M          only report set M, 1 to 8\n"
      "  -o FILE          write FILE (replaced whole) instead of standard output;\n"
      "                   -o - is standard output; a data file is refused\n"
      "  --bom            begin with a UTF-8 byte order mark, for spreadsheets\n",
      "merivane export --class 2 -o \"math 7 grades.csv\""}},
    {"delete",
     {"merivane delete --class N [--set S] [--data DIR]",
      "Deletes class N with its eight report sets, or only its report set S,\n"
      "leaving the slots free. First every data file is copied to archive/, so\n"
      "that merivane restore of that copy brings back the folder as it was\n"
      "before. Asks nothing; says what it deleted and where the copy is. A free\n"
      "class or set is refused (status 1) and nothing changes.\n"
      "  --class N        the class, 1 to 5\n"
      "  --set S          only its report set S, 1 to 8\n",
      "merivane delete --class 3 --set 2"}},
    {"archives",
     {"merivane archives [--data DIR]",
      "Lists the archives of the data files in archive/, newest first, with\n"
      "the number of report sets and the class names of each. One is made\n"
      "before \"Delete all\" erases anything, and one before a restore.\n",
      "merivane archives"}},
    {"restore",
     {"merivane restore DIR [--data DIR]",
      "Puts an archive's files back. Every file of the archive is read first;\n"
      "when one is missing or damaged nothing changes. Otherwise the current\n"
      "files are archived first, then replaced.\n"
      "  DIR              the archive's folder, or its name as merivane archives\n"
      "                   lists it\n",
      "merivane restore \"2026-06-20 15.42.07\""}},
    {"check",
     {"merivane check [--data DIR]",
      "Reads all 46 data files and prints one line for each damaged or missing\n"
      "one, naming the file, the item and the reason. Changes nothing; exits 1\n"
      "when any file cannot be read.\n",
      "merivane check"}},
    {"init",
     {"merivane init [--data DIR]",
      "Makes a new installation: the settings file with 28 standard comments,\n"
      "the five class files and the forty report files, all free. Refuses,\n"
      "naming them, when any data file is there already. The same as --init.\n"
      "  --data DIR       make it in DIR (made if need be); without it, in the\n"
      "                   current folder\n",
      "merivane init --data ~/school", false}},
    {"help",
     {"merivane help [COMMAND]",
      "Shows the program's usage, options and commands; with COMMAND, the whole\n"
      "usage of that command, as merivane COMMAND --help does. The same as\n"
      "--help.\n",
      "merivane help export", false}},
};

}  // namespace

std::optional<std::string> commandHelp(const std::string& command) {
  auto found = HELPS.find(command);
  if (found == HELPS.end()) return std::nullopt;
  const Help& help = found->second;
  return "Usage: " + help.usage + "\n\n" + help.rules + (help.onData ? DATA_RULE : "") +
         "\nExample:\n  " + help.example + "\n";
}

}  // namespace mrv
