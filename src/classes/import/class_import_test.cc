// `merivane import`, through the real program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "testing/program_run.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

// An assigned class with one student, for tests that only need a slot to be taken. The last value
// of its heading is the student count.
const std::string SCIENCE = fileOf({"\"Science\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Al\""});

// Slots 1 and 3 are taken, so the class has to go into the gap at 2 and not behind the highest one
// in use.
TEST(Import, WritesANewClassInTheLowestFreeSlot) {
  DataDirectory data(MERIVANE_BINARY);
  data.put("class1", SCIENCE);
  data.put("class3", SCIENCE);
  // As a spreadsheet in a semicolon locale saves it: a byte order mark,
  // CR LF, quoted fields, other columns, blank lines, titles in any case.
  data.put("roster.csv",
           "\xEF\xBB\xBF" "ID;LAST NAME;First Name;Room\r\n"
           "1;Zhou;Amy;4\r\n"
           "2;\"Ruiz; Jr\";Jos\xC3\xA9;4\r\n"
           "\r\n"
           ";;;\r\n"
           "3;\"M\xC3\xBCller\";\"Fran\xC3\xA7ois\";\r\n"
           "4;Nin\xCC\x83o;;\r\n");
  // Taken after the test's own files are put in place, so that only what the run does can show as
  // a difference.
  const auto before = data.snapshot();
  ProgramRun run = data.run({"import", "roster.csv", "--name", "Math 7"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 2: Math 7, 4 students\n");
  EXPECT_EQ(run.err, "");
  // The creation layout, the letters as their code page 437 bytes.
  EXPECT_EQ(data.contents("class2"),
            fileOf({"\"Math 7\",\"GRADES\",\"\",\"\",100,0,0", "4", "\"Amy Zhou\"",
                    "\"Jos\x82 Ruiz; Jr\"", "\"Fran\x87ois M\x81ller\"", "\"Ni\xA4o\""}));
  auto after = data.snapshot();
  // Puts the old class2 back into the new snapshot, so that one comparison covers all the other
  // files. It relies on the data directory having a class2 file before the run, as `at` throws for
  // a missing key.
  after["class2"] = before.at("class2");
  EXPECT_EQ(after, before);  // nothing else was touched
}

TEST(Import, TakesTheClassNameFromTheFileName) {
  DataDirectory data(MERIVANE_BINARY);
  // The second column is not a name and must not end up in the class, and the blanks around "Bea
  // Tu" must be trimmed.
  data.put("Art 8.csv", "name,grade\nAl,8\n  Bea Tu  ,8\n");
  ProgramRun run = data.run({"import", "Art 8.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 1: Art 8, 2 students\n");
  EXPECT_EQ(data.contents("class1"),
            fileOf({"\"Art 8\",\"GRADES\",\"\",\"\",100,0,0", "2", "\"Al\"", "\"Bea Tu\""}));
  // The form --name=VALUE has to work like --name VALUE. The same students are accepted a second
  // time without --again because the class name differs.
  ASSERT_EQ(data.run({"import", "--name=Music", "Art 8.csv"}).status, 0);
  EXPECT_EQ(data.contents("class2").substr(0, 8), "\"Music\",");
}

// A list with a title line and the given number of students, each with a different name.
std::string classListOf(int students) {
  std::string csv = "name\n";
  for (int i = 1; i <= students; ++i) csv += "Student " + std::to_string(i) + "\n";
  return csv;
}

// Each case runs in a fresh directory and is held to the same four things: the exit status, the
// telling part of the message, nothing on the standard output and no file changed.
TEST(Import, EveryRefusalNamesTheReasonAndChangesNothing) {
  struct Case {
    std::string why;
    std::string csv;
    std::vector<std::string> arguments;  // after "import"
    std::string message;
    // 1 stands for a refused list, file or class name; the cases with a faulty command line set 2.
    int status = 1;
  } cases[] = {
      {"a name longer than the field", "name\nAl\nAbcdefghijklmnopqrstuvwxyz\n", {"list.csv"},
       "merivane: cannot import list.csv: line 3, \"Abcdefghijklmnopqrstuvwxyz\": the name has "
       "26 characters, more than 25\n"},
      {"three bad lines in one run, each named with its student",
       "name\nAl\n\xC5\x81ukasz\n\"Bo \"\"B\"\"\"\n\n,\nAbcdefghijklmnopqrstuvwxyz\n", {"list.csv"},
       "merivane: cannot import list.csv:\n"
       "  line 3, \"\xC5\x81ukasz\": the name holds \"\xC5\x81\" (U+0141), which a class file "
       "cannot hold\n"
       "  line 4, \"Bo \"B\"\": the name holds a double quote, which a class file cannot hold\n"
       "  line 7, \"Abcdefghijklmnopqrstuvwxyz\": the name has 26 characters, more than 25\n"
       "3 lines cannot be taken; nothing was imported\n"},
      {"no more than 50 lines are named", [] {
         std::string csv = "name\n";
         for (int i = 0; i < 60; ++i) csv += "\"\"\"\"\n";
         return csv;
       }(),
       {"list.csv"}, "  line 50, \"\"\": the name holds a double quote, which a class file "
       "cannot hold\n  and 11 more\n60 lines cannot be taken; nothing was imported\n"},
      {"a file in no encoding a spreadsheet saves", std::string("n\0a\0m\0e\0\n\0", 10),
       {"list.csv"}, "save it from the spreadsheet as CSV with the character set UTF-8"},
      {"the free-slot marker as class name", "name\nAl\n", {"list.csv", "--name", "UNASSIGNED"},
       "the class name \"UNASSIGNED\" is the program's marker of a free class slot\n"},
      {"a class name longer than 20", "name\nAl\n", {"list.csv", "--name", "Twenty-one characters"},
       "the class name \"Twenty-one characters\" has 21 characters, more than 20\n"},
      {"a long file name suggests --name", "name\nAl\n", {"08 trailing blank and empty rows.csv"},
       "merivane: cannot import 08 trailing blank and empty rows.csv: the class name taken "
       "from the file name \"08 trailing blank and empty rows\" has 32 characters, more than "
       "20; give the class a name with --name CLASS\n"},
      {"an empty class name", "name\nAl\n", {"list.csv", "--name", " "}, "the class name is empty"},
      {"a quote left open", "name\nAl\n\"Bo\n", {"list.csv"},
       "line 3: a quoted field is not closed"},
      {"a missing file", "", {"nowhere.csv"}, "cannot import nowhere.csv: there is no such file"},
      {"a folder", "", {"."}, "cannot import .: it is a folder"},
      {"an unknown order", "name\nAl\n", {"list.csv", "--sort", "age"},
       "merivane: --sort takes \"last\" or \"first\"\n", 2},
      {"no file named", "", {"--name", "X"}, "an argument is missing", 2},
      {"an unknown option", "name\nAl\n", {"list.csv", "--nme", "X"}, "unknown option --nme", 2},
      {"--name without a value", "name\nAl\n", {"list.csv", "--name"}, "--name needs a value", 2},
  };
  for (const Case& c : cases) {
    DataDirectory data(MERIVANE_BINARY);
    // An assigned class in slot 2 gives the run something that it could damage.
    data.put("class2", SCIENCE);
    data.put("list.csv", c.csv);
    // The same list under a second name, for the case whose class name comes from a file name that
    // is too long.
    data.put("08 trailing blank and empty rows.csv", c.csv);
    std::vector<std::string> arguments = {"import"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto before = data.snapshot();
    ProgramRun run = data.run(arguments);
    EXPECT_EQ(run.status, c.status) << c.why;
    // Searched for rather than compared whole, because many cases give only a part of the message.
    EXPECT_TRUE(run.err.find(c.message) != std::string::npos) << c.why << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.why;
    EXPECT_EQ(data.snapshot(), before) << c.why;
  }
}

TEST(Import, RefusesWhenAllFiveClassesAreAssigned) {
  DataDirectory data(MERIVANE_BINARY);
  // All five slots hold a class of another name and other students than the list, so the refusal
  // must come from the lack of a slot and not from a list held already.
  for (int n = 1; n <= 5; ++n) data.put("class" + std::to_string(n), SCIENCE);
  data.put("list.csv", "name\nAl\n");
  const auto before = data.snapshot();
  ProgramRun run = data.run({"import", "list.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "merivane: cannot import list.csv: all 5 classes are assigned\n");
  EXPECT_EQ(data.snapshot(), before);
}

// The class would inherit the sets that the report files still hold.
TEST(Import, PassesOverAFreeClassWhoseReportFilesHoldASet) {
  DataDirectory data(MERIVANE_BINARY);
  // Only a report file of class 1 is written; the class itself stays unassigned, as the check of
  // its contents below shows.
  data.put("class1.R2", fileOf({"\"Jan 5,1994\""}));
  data.put("list.csv", "name\nAl\n");
  ProgramRun run = data.run({"import", "list.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 2: list, 1 student\n");
  // The slot that was passed over must be left as it was, still with the free marker.
  EXPECT_EQ(data.contents("class1"), fileOf({"\"UNASSIGNED\""}));
  // Now class 1 is the only slot without a class, and its report file still rules it out, so the
  // import ends with the same message as when five classes are assigned.
  for (int n = 2; n <= 5; ++n) data.put("class" + std::to_string(n), SCIENCE);
  ProgramRun full = data.run({"import", "list.csv"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "merivane: cannot import list.csv: all 5 classes are assigned\n");
}

// The next start would erase the new class along with the rest.
TEST(Import, RefusesWhileAnErasingCutShortIsUnfinished) {
  DataDirectory data(MERIVANE_BINARY);
  // The presence of this file is what marks the erasing as unfinished.
  data.put("mrv3.erasing", "cut short\r\n");
  data.put("list.csv", "name\nAl\n");
  const auto before = data.snapshot();
  ProgramRun run = data.run({"import", "list.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "merivane: cannot import list.csv: erasing all classes and reports was cut short; "
            "start merivane once to finish it\n");
  EXPECT_EQ(data.snapshot(), before);
  // Sorting needs an assigned class, so one is added; the refusal that follows can then only be
  // due to the marker.
  data.put("class1", SCIENCE);
  // A new snapshot is needed, because class1 was changed by the test itself since the first one.
  const auto withAClass = data.snapshot();
  run = data.run({"sort", "--class", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "merivane: cannot sort class 1: erasing all classes and reports was cut short; "
            "start merivane once to finish it\n");
  EXPECT_EQ(data.snapshot(), withAClass);
}

TEST(Import, SaysWhenTheFileWasReadAsWindows1252) {
  DataDirectory data(MERIVANE_BINARY);
  // The byte FC cannot occur in UTF-8, so the list is read as Windows-1252, where it is a u with
  // two dots. Code page 437 has that letter as 81, which is what the class file must hold.
  data.put("Klasse 7b.csv", "Name;Klasse\r\nJ\xFCrgen M\xFCller;7b\r\n");
  ProgramRun run = data.run({"import", "Klasse 7b.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "read as Windows-1252, since Klasse 7b.csv is not UTF-8; a list written in another "
            "encoding is read with --encoding NAME (windows-1250 for Central Europe)\n"
            "class 1: Klasse 7b, 1 student\n");
  EXPECT_EQ(data.contents("class1"),
            fileOf({"\"Klasse 7b\",\"GRADES\",\"\",\"\",100,0,0", "1", "\"J\x81rgen M\x81ller\""}));
}

// A Central European list read as Windows-1252 would store the pound sign
// for the Polish L with stroke; named, its encoding gives the letter, which
// is refused by name until the nearest letters are asked for.
TEST(Import, ReadsTheEncodingNamedAndWritesTheNearestLettersOnlyWhenAsked) {
  DataDirectory data(MERIVANE_BINARY);
  data.put("pl1250.csv", "Imi\xEA i nazwisko;Name\r\n1;\xA3ukasz Nowak\r\n2;Zofia \x8C" "liwa\r\n"
                         "3;Anna W\xF3jcik\r\n");
  const auto before = data.snapshot();
  ProgramRun run = data.run({"import", "pl1250.csv", "--encoding", "windows-1250"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "merivane: cannot import pl1250.csv:\n"
            "  line 2, \"\xC5\x81ukasz Nowak\": the name holds \"\xC5\x81\" (U+0141), which a class "
            "file cannot hold\n"
            "  line 3, \"Zofia \xC5\x9Aliwa\": the name holds \"\xC5\x9A\" (U+015A), which a class "
            "file cannot hold\n"
            "2 lines cannot be taken; nothing was imported; --nearest-letters writes the nearest "
            "letters instead\n");
  EXPECT_EQ(data.snapshot(), before);

  // The same file is now taken. Only the two names that were altered are reported, each with its
  // line in the list; the third student is stored as written and gets no message.
  run = data.run({"import", "pl1250.csv", "--encoding=windows-1250", "--nearest-letters"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "line 2: \"\xC5\x81ukasz Nowak\" written as \"Lukasz Nowak\"\n"
            "line 3: \"Zofia \xC5\x9Aliwa\" written as \"Zofia Sliwa\"\n"
            "class 1: pl1250, 3 students\n");
  const std::string stored = data.contents("class1");
  EXPECT_EQ(stored, fileOf({"\"pl1250\",\"GRADES\",\"\",\"\",100,0,0", "3", "\"Lukasz Nowak\"",
                            "\"Zofia Sliwa\"", "\"Anna W\xA2jcik\""}));
  // Read as Windows-1252, the byte A3 would be a pound sign, which code page 437 has as 9C. Such a
  // name would be stored without a refusal, so its absence is checked on its own.
  EXPECT_EQ(stored.find("\x9Cukasz"), std::string::npos);  // the pound sign

  // The class name too; a letter without a nearest one is still refused.
  data.put("\xC5\x81\xC3\xB3" "d\xC5\xBA 4.csv", "name\nAl\n");
  // The literal is split before "d" because d is a hexadecimal digit and would be taken into the
  // escape before it.
  run = data.run({"import", "\xC5\x81\xC3\xB3" "d\xC5\xBA 4.csv", "--nearest-letters"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "the class name: \"\xC5\x81\xC3\xB3" "d\xC5\xBA 4\" written as \"L\xC3\xB3" "dz 4\"\n"
            "class 2: L\xC3\xB3" "dz 4, 1 student\n");
  // The L with stroke has a nearest letter but the first character has none, so the list is
  // refused even with the option. The message names the character at fault and does not suggest
  // --nearest-letters, which would not help.
  data.put("cjk.csv", "name\n\xE6\x9D\x8E \xC5\x81\n");
  run = data.run({"import", "cjk.csv", "--nearest-letters"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "merivane: cannot import cjk.csv: line 2, \"\xE6\x9D\x8E \xC5\x81\": the name holds "
            "\"\xE6\x9D\x8E\" (U+674E), which a class file cannot hold\n");
  for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"import", "cjk.csv", "--encoding", "klingon"},
            "merivane: cannot import cjk.csv: the encoding \"klingon\" is not known here\n"},
           {{"import", "cjk.csv", "--encoding="}, "merivane: --encoding needs a value\n"}}) {
    run = data.run(arguments);
    EXPECT_NE(run.status, 0);
    // Compares the first line only, with its line end, so any text that follows it does not
    // matter.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), message);
  }
}

// A list imported again would make a second class of the same students.
TEST(Import, RefusesAListThatAClassHoldsUnlessAskedAgain) {
  DataDirectory data(MERIVANE_BINARY);
  data.put("Math 7.csv", "name\nAl Wu\nBo Lee\n");
  ASSERT_EQ(data.run({"import", "Math 7.csv"}).status, 0);
  // Fills slot 2, so the imports that follow land in 3, 4 and 5.
  data.put("class2", SCIENCE);
  data.put("Math 7.csv", "name\nBo Lee\nAl Wu\n");  // the same students in another order
  const auto before = data.snapshot();
  ProgramRun run = data.run({"import", "Math 7.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "merivane: cannot import Math 7.csv: class 1 already holds this list; --again "
            "imports it anyway\n");
  EXPECT_EQ(data.snapshot(), before);

  // The option lifts only the check for the same list; the class still goes to the lowest free
  // slot, which is 3.
  run = data.run({"import", "Math 7.csv", "--again"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 3: Math 7, 2 students\n");
  // Another name, or another student, is another list.
  EXPECT_EQ(data.run({"import", "Math 7.csv", "--name", "Math 8"}).out,
            "class 4: Math 8, 2 students\n");
  // Classes 1 and 3 have this name too, but with two students, so the list with a third one is not
  // held already.
  data.put("Math 7.csv", "name\nBo Lee\nAl Wu\nCy Ng\n");
  EXPECT_EQ(data.run({"import", "Math 7.csv"}).out, "class 5: Math 7, 3 students\n");
}

// Returns the quoted text that starts each line after the heading; a count on a line of its own is
// skipped, as it has no quote.
std::vector<std::string> studentsOf(const std::string& classFile) {
  std::vector<std::string> names;
  // Starts at the line end and not behind it, so that a student directly below the heading is
  // found too. Without a line end the search finds nothing and the result is empty.
  size_t at = classFile.find("\r\n");  // after the heading
  while ((at = classFile.find("\r\n\"", at)) != std::string::npos) {
    // Steps over the CR, the LF and the opening quote, so `at` is the first letter of the name.
    at += 3;
    names.push_back(classFile.substr(at, classFile.find('"', at) - at));
  }
  return names;
}

// The cases pin down that neither case nor accents decide the order. Compared by bytes, the E with
// acute would follow every plain letter, and "al" and "stra..." would follow "Zhou"; here they
// sort as E, A and S. The last case shows that the order of the list is kept when no sorting is
// asked for.
TEST(Import, PutsTheStudentsInNameOrder) {
  struct Case {
    std::string why;
    std::string csv;
    std::vector<std::string> arguments;  // after "import list.csv"
    std::vector<std::string> students;   // code page 437
  } cases[] = {
      {"by the last-name column", "Last Name,First Name\nvan Dyk,Jo\nZhou,Al\n\xC3\x89mond,Bo\n",
       {"--sort", "last"}, {"Bo \x90mond", "Jo van Dyk", "Al Zhou"}},
      {"by the last word, or as \"Last, First\"", "name\nAl Zhou\n\"Lee, Cy\"\nbo stra\xC3\x9F" "e\n",
       {"--sort", "last"}, {"Lee, Cy", "bo stra\xE1" "e", "Al Zhou"}},
      {"by first name", "name\nZo\xC3\xAB Wu\nal Zhou\n\"Lee, Cy\"\n", {"--sort=first"},
       {"al Zhou", "Lee, Cy", "Zo\x89 Wu"}},
      {"as listed without --sort", "name\nZo Wu\nAl Zhou\n", {}, {"Zo Wu", "Al Zhou"}},
  };
  for (const Case& c : cases) {
    DataDirectory data(MERIVANE_BINARY);
    data.put("list.csv", c.csv);
    std::vector<std::string> arguments = {"import", "list.csv"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun run = data.run(arguments);
    // Stops at the first failed import, since there would be no class to read the students from.
    ASSERT_EQ(run.status, 0) << c.why << ": " << run.err;
    EXPECT_EQ(studentsOf(data.contents("class1")), c.students) << c.why;
  }
}

// Neither a pipe without a writer nor an endless device may hold it up.
TEST(Import, RefusesWhatIsNoPlainFileAtOnce) {
  DataDirectory data(MERIVANE_BINARY);
  const std::string folder = data.path() + "/data/";
  // No one writes to this pipe, so an open that blocks would never return.
  ASSERT_EQ(mkfifo((folder + "pipe.csv").c_str(), 0600), 0);
  data.put("list.csv", "name\nAl\n");
  ASSERT_EQ(symlink("list.csv", (folder + "link.csv").c_str()), 0);
  // Links are followed and judged by what they lead to: this one is refused as a device, while
  // link.csv is taken as a plain file.
  ASSERT_EQ(symlink("/dev/zero", (folder + "zero.csv").c_str()), 0);
  for (const std::string file : {"pipe.csv", "zero.csv", "/dev/zero"}) {
    const auto start = std::chrono::steady_clock::now();
    ProgramRun run = data.run({"import", file});
    // The time is checked as well as the message, so a refusal that comes only after a long wait
    // fails the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << file;
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_NE(run.err.find(": it is not a plain file\n"), std::string::npos) << run.err;
  }
  // A link to a plain file is one.
  EXPECT_EQ(data.run({"import", "link.csv"}).out, "class 1: link, 1 student\n");
  // The title line is 5 bytes and the name 1048577, together 6 bytes more than the limit of
  // 1048576.
  data.put("big.csv", "name\n" + std::string((1 << 20) + 1, 'a'));
  EXPECT_NE(data.run({"import", "big.csv"}).err.find("larger than any class list"),
            std::string::npos);
}

TEST(Sort, PutsAClassInOrderAndLeavesItsSetsAsTheyAre) {
  DataDirectory data(MERIVANE_BINARY);
  data.put("list.csv", "name\nZo Wu\n\xC3\x89mile Zola\nAl Adams\n");
  ASSERT_EQ(data.run({"import", "list.csv"}).status, 0);
  // Of the two sets put in place, this one begins with INC and is the one that the output counts
  // as open.
  const std::string openSet = "\"INC Jan 5,1994\",\"x\"\r\n\x1A";
  data.put("class1.R2", openSet);
  data.put("class1.R5", "\"Jan 5,1994\",\"x\"\r\n\x1A");
  ProgramRun run = data.run({"sort", "--class", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "class 1: list, 3 students in order of last name\n"
            "its 2 report sets (1 of them open) keep the order they were made in, since each "
            "set holds its own copy of the list\n");
  // The sorted file has the student count at the end of the heading, where the imported one had it
  // on a line of its own. By last name the order is Adams, Wu, Zola.
  EXPECT_EQ(data.contents("class1"), fileOf({"\"list\",\"GRADES\",\"\",\"\",100,0,0,3",
                                             "\"Al Adams\"", "\"Zo Wu\"", "\"\x90mile Zola\""}));
  // The set must come out byte for byte as it went in, even though the class it belongs to has
  // been reordered.
  EXPECT_EQ(data.contents("class1.R2"), openSet);
  run = data.run({"sort", "--class", "1", "--by", "first"});
  // Only the first line is compared, as it is the one that names the order.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
            "class 1: list, 3 students in order of first name");
  // The E with acute sorts as an E, between Al and Zo; by its byte, 90, it would come last.
  EXPECT_EQ(studentsOf(data.contents("class1")),
            (std::vector<std::string>{"Al Adams", "\x90mile Zola", "Zo Wu"}));

  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  } refusals[] = {
      {{"sort", "--class", "2"}, "merivane: class 2 is not assigned\n"},
      {{"sort", "--class", "1", "--by", "age"}, "merivane: --by takes \"last\" or \"first\"\n"},
      {{"sort"}, "merivane: --class is missing\n"},
  };
  // All three end with status 2 and the usage line, the unassigned class included, whereas the
  // refusal during an unfinished erasing gives status 1.
  for (const Case& c : refusals) {
    const auto before = data.snapshot();
    run = data.run(c.arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, c.message + "usage: merivane sort --class N [--by last|first]\n");
    EXPECT_EQ(data.snapshot(), before);
  }
}

TEST(Import, ThirtySixStudentsFillTheClass) {
  DataDirectory data(MERIVANE_BINARY);
  // Thirty-six is also the number of positions the class view has, two columns of 18, so a full
  // class still fits on its screen.
  data.put("list.csv", classListOf(36));
  ProgramRun run = data.run({"import", "list.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 1: list, 36 students\n");
}

}  // namespace
}  // namespace mrv
