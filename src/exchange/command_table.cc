/*
 * A constant table gives each command word its help texts, its way of finding the data folder,
 * whether it writes there and the function that runs it. runCommand looks the first argument up
 * with findCommand, and the entry then steers the run: a request for help prints from it,
 * DataFolderUse::Found refuses a folder without data files, writes takes the lock, run does the
 * work, and a UsageError is answered with its usage. The test goes through commandTable and
 * compares each usage, in lower case, with the COMMANDS section of doc/merivane.1, so a changed
 * usage needs the same change there.
 */
#include "exchange/command_table.h"

#include "exchange/command_runs.h"

namespace mrv {

namespace {

// Entries are filled by position: name, usage, summary, rules, example, data, writes, run.
// Adjacent string literals join into one text, so only a comma ends a field, and each line of a
// summary or of the rules needs its own newline. archives and restore have FoundOrEmpty so that
// they still run when the folder has lost its data files; with Found, runCommand would refuse
// first. export has writes false since it only reads the data files. init and help have no
// function, and runCommand calls run without testing it, so they must be taken before that.
const CommandEntry COMMANDS[] = {
    {"import",
     "import FILE.csv [--name CLASS] [--sort last|first] [--again] [--encoding NAME] "
     "[--nearest-letters]",
     "make a new class from a class list: CSV or tab-separated\n"
     "text in UTF-8, UTF-16 or Windows-1252 (another with\n"
     "--encoding), with a name column (\"name\", \"student\", ...)\n"
     "or last-name and first-name columns; the class is named\n"
     "CLASS (--name) or after the file; --sort puts the students\n"
     "in order of last or first name; --again imports a list that\n"
     "a class already holds; --nearest-letters writes the nearest\n"
     "letters for those that the program cannot store\n",
     "Makes a new class in the lowest free class slot from a class list saved\n"
     "by a spreadsheet: comma-, semicolon- or tab-separated text in UTF-8,\n"
     "UTF-16 (with a byte order mark) or Windows-1252, with a name column\n"
     "(\"name\", \"student\", \"student name\", \"full name\", \"pupil\" or\n"
     "\"learner\") or a last-name column (\"last name\", \"surname\", ...) with a\n"
     "first-name column (\"first name\", \"given name\", ...), and at most 36\n"
     "students. The class is named CLASS, or after the file, and gets the one\n"
     "category GRADES weighted 100. A list that cannot be taken is refused,\n"
     "naming every line that cannot be taken and the reason, and nothing is\n"
     "written. A list that a class already holds is refused too. A name with\n"
     "a letter that code page 437 lacks is refused, naming the letter, unless\n"
     "--nearest-letters writes the nearest letters and lists each name so\n"
     "written.\n"
     "  FILE.csv         the class list (after --, a name that begins with -)\n"
     "  --name CLASS     the class's name, up to 20 characters\n"
     "  --sort last      the students in order of last name, then first name;\n"
     "                   --sort first: in order of first name\n"
     "  --again          import a list that a class already holds\n"
     "  --encoding NAME  the list's encoding, any that iconv knows: windows-1250,\n"
     "                   iso-8859-2, ...; without it UTF-8, UTF-16 or\n"
     "                   Windows-1252 is found from the bytes\n"
     "  --nearest-letters  write a letter that code page 437 lacks as its\n"
     "                   nearest letters: its letter without its marks, or the\n"
     "                   letters that stand for it (OE for the joined OE); a\n"
     "                   character that has none is still refused\n",
     "merivane import \"Math 7.csv\" --name \"Math 7\" --sort last", DataFolderUse::Found, true,
     runImport},
    {"sort", "sort --class N [--by last|first]",
     "put the students of class N in order of last name, or of\n"
     "first name with --by first; report sets keep their order\n",
     "Puts the students of an assigned class in order of last name, then\n"
     "first name (or of first name), letter case and accents aside, and saves\n"
     "the class. Report sets already made keep the order they were made in,\n"
     "since each holds its own copy of the list.\n"
     "  --class N        the class, 1 to 5\n"
     "  --by last        the order (the default); --by first: by first name\n",
     "merivane sort --class 2 --by last", DataFolderUse::Found, true, runSort},
    {"export", "export [--class N] [--set M] [--bom] [-o FILE]",
     "write report sets as CSV, one row per student with the\n"
     "averages of the printed page: every set, or those of\n"
     "--class N and --set M; to FILE (-o) or standard output;\n"
     "--bom writes a UTF-8 byte order mark first\n",
     "Writes report sets as CSV (UTF-8, CR LF, a header row), one row per\n"
     "student with the grades and the averages of the printed page: every\n"
     "complete and incomplete set, or those of class N and set M.\n"
     "  --class N        only class N, 1 to 5\n"
     "  --set M          only report set M, 1 to 8\n"
     "  -o FILE          write FILE (replaced whole) instead of standard output;\n"
     "                   -o - is standard output; a data file is refused\n"
     "  --bom            begin with a UTF-8 byte order mark, for spreadsheets\n",
     "merivane export --class 2 -o \"math 7 grades.csv\"", DataFolderUse::Found, false,
     runExport},
    {"delete", "delete --class N [--set S]",
     "delete class N with its report sets, or only its set S,\n"
     "after a copy of every data file in archive/\n",
     "Deletes class N with its eight report sets, or only its report set S,\n"
     "leaving the slots free. First every data file is copied to archive/, so\n"
     "that merivane restore of that copy brings back the folder as it was\n"
     "before. Asks nothing; says what it deleted and where the copy is. A free\n"
     "class or set is refused (status 1) and nothing changes.\n"
     "  --class N        the class, 1 to 5\n"
     "  --set S          only its report set S, 1 to 8\n",
     "merivane delete --class 3 --set 2", DataFolderUse::Found, true, runDelete},
    {"archives", "archives",
     "list the archives of the data files, newest first; one is\n"
     "made in archive/ before \"Delete all\" erases anything\n",
     "Lists the archives of the data files in archive/, newest first, with\n"
     "the number of report sets and the class names of each. One is made\n"
     "before \"Delete all\" erases anything, and one before a restore.\n",
     "merivane archives", DataFolderUse::FoundOrEmpty, false, runArchives},
    {"restore", "restore [DIR]",
     "put an archive's files back (DIR is its folder or its\n"
     "name); the current files are archived first; without\n"
     "DIR, list the archives\n",
     "Puts an archive's files back. Every file of the archive is read first;\n"
     "when one is missing or damaged nothing changes. Otherwise the current\n"
     "files are archived first, then replaced. Without DIR, lists the archives\n"
     "and how to put one back.\n"
     "  DIR              the archive's folder, or its name as merivane archives\n"
     "                   lists it (a name of two words, as older archives have,\n"
     "                   may be typed without quotes)\n",
     "merivane restore 2026-06-20_15.42.07", DataFolderUse::FoundOrEmpty, true, runRestore},
    {"check", "check",
     "read every data file and name each one that is damaged\n"
     "or missing\n",
     "Reads all 46 data files and prints one line for each damaged or missing\n"
     "one, naming the file, the item and the reason. Changes nothing; exits 1\n"
     "when any file cannot be read.\n",
     "merivane check", DataFolderUse::Found, false, runCheck},
    {"init", "init", "the same as --init\n",
     "Makes a new installation: the settings file with 28 standard comments,\n"
     "the five class files and the forty report files, all free. Refuses,\n"
     "naming them, when any data file is there already. The same as --init.\n"
     "  --data DIR       make it in DIR (made if need be); without it, in the\n"
     "                   current folder\n",
     "merivane init --data ~/school", DataFolderUse::Made, true, nullptr},
    {"help", "help [COMMAND]",
     "the same as --help; help COMMAND (or COMMAND --help)\n"
     "shows the whole usage of one command\n",
     "Shows the program's usage, options and commands; with COMMAND, the whole\n"
     "usage of that command, as merivane COMMAND --help does. The same as\n"
     "--help.\n",
     "merivane help export", DataFolderUse::None, false, nullptr},
};

}  // namespace

// The array converts to a span with its length taken from its type, so a new entry is seen without
// a count to keep up. The array lives as long as the program, so the span and the addresses of its
// entries stay good. The entries come in the order written above, import first and help last.
std::span<const CommandEntry> commandTable() { return COMMANDS; }

// Compares the whole word, letter case included: "import" gives the first entry, while "imports",
// "Import" and the empty word run through the table and give null. The pointer leads into the
// table itself, so it equals the address of the entry seen through commandTable, and the caller
// has nothing to free.
const CommandEntry* findCommand(const std::string& name) {
  // The entry is bound by reference because its address is returned; a copy made in the loop would
  // be gone by the time the caller looked at it.
  for (const CommandEntry& entry : COMMANDS)
    if (name == entry.name) return &entry;
  // runCommand dereferences the result at once, so the word it is given must already be known to
  // name a command; a caller with an unchecked word has to test for null.
  return nullptr;
}

}  // namespace mrv
