// `merivane import`, through the real program.
#include <gtest/gtest.h>

#include "testing/program_run.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

// An assigned class with one student, used to fill slots. Its student count ends the first line,
// while the files that import writes give the count a line of its own.
const std::string SCIENCE = fileOf({"\"Science\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Al\""});

// Slots 1 and 3 are taken, so the lowest free one is the gap at 2, not the 4 after the last class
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
  // Taken once the set-up files are written, so that any difference found later is the import's
  // own doing.
  const auto before = data.snapshot();
  // Four rows count as students. The quoted semicolon in "Ruiz; Jr" separates nothing, the empty
  // row and the row of bare semicolons are passed over, and the row without a first name keeps its
  // last name alone. That last name spells its letter as n plus a combining tilde, which must end
  // up as the single byte A4.
  ProgramRun run = data.run({"import", "roster.csv", "--name", "Math 7"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 2: Math 7, 4 students\n");
  EXPECT_EQ(run.err, "");
  // The creation layout, the letters as their code page 437 bytes.
  EXPECT_EQ(data.contents("class2"),
            fileOf({"\"Math 7\",\"GRADES\",\"\",\"\",100,0,0", "4", "\"Amy Zhou\"",
                    "\"Jos\x82 Ruiz; Jr\"", "\"Fran\x87ois M\x81ller\"", "\"Ni\xA4o\""}));
  // class2 is the one file meant to change, so its old contents are put back before the two
  // snapshots are compared. at() throws for a missing key, so this relies on the data folder
  // having a class2 file before the import.
  auto after = data.snapshot();
  after["class2"] = before.at("class2");
  EXPECT_EQ(after, before);  // nothing else was touched
}

// Without --name the class is called after the file less its extension: "Art 8.csv" gives "Art 8".
TEST(Import, TakesTheClassNameFromTheFileName) {
  DataDirectory data(MERIVANE_BINARY);
  // This list has commas and a single "name" column, and the blanks around "Bea Tu" must be gone
  // from the class file.
  data.put("Art 8.csv", "name,grade\nAl,8\n  Bea Tu  ,8\n");
  ProgramRun run = data.run({"import", "Art 8.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 1: Art 8, 2 students\n");
  EXPECT_EQ(data.contents("class1"),
            fileOf({"\"Art 8\",\"GRADES\",\"\",\"\",100,0,0", "2", "\"Al\"", "\"Bea Tu\""}));
  // The joined form of the option, given before the file. The first run has taken slot 1, so this
  // class goes to slot 2.
  ASSERT_EQ(data.run({"import", "--name=Music", "Art 8.csv"}).status, 0);
  // Eight characters are the five letters of the name, its two quotes and the comma after them.
  EXPECT_EQ(data.contents("class2").substr(0, 8), "\"Music\",");
}

std::string classListOf(int students) {
  std::string csv = "name\n";
  for (int i = 1; i <= students; ++i) csv += "Student " + std::to_string(i) + "\n";
  return csv;
}

// A row needs only a part of the message, since the program puts more words around it. Rows that
// leave out the status expect 1, a data error; the usage errors at the end of the table give 2.
TEST(Import, EveryRefusalNamesTheReasonAndChangesNothing) {
  struct Case {
    std::string why;
    std::string csv;
    std::vector<std::string> arguments;  // after "import"
    std::string message;
    int status = 1;
  } cases[] = {
      {"37 students", classListOf(37), {"list.csv"}, "line 38: more than 36 students"},
      {"a name longer than the field", "name\nAl\nAbcdefghijklmnopqrstuvwxyz\n", {"list.csv"},
       "line 3: the name \"Abcdefghijklmnopqrstuvwxyz\" has 26 characters, more than 25"},
      {"a double quote", "name\n\"Al \"\"Big\"\" Bo\"\n", {"list.csv"},
       "line 2: the name holds a double quote"},
      {"a letter that code page 437 lacks", "name\n\xC5\x81ukasz\n", {"list.csv"},
       "line 2: the name holds \"\xC5\x81\" (U+0141), which a class file cannot hold"},
      {"a control character", "name\n\"Al\x1B]0;x\x07\"\n", {"list.csv"},
       "line 2: the name holds a control character (U+001B)"},
      {"a quoted line break", "name\n\"Al\nBo\"\n", {"list.csv"},
       "line 2: the name holds a control character (U+000A)"},
      {"bytes that are not UTF-8", "name\nJos\xE9\n", {"list.csv"},
       "line 2: the name is not UTF-8 text"},
      {"the deleted-student marker", "name\n*****\n", {"list.csv"},
       "line 2: the name \"*****\" is the program's marker of a deleted student"},
      {"an empty name among others", "first name,last name,id\nAl,Bo,1\n,,2\n", {"list.csv"},
       "line 3: the name is empty"},
      {"the free-slot marker as class name", "name\nAl\n", {"list.csv", "--name", "UNASSIGNED"},
       "the class name \"UNASSIGNED\" is the program's marker of a free class slot"},
      {"a class name longer than 20", "name\nAl\n", {"list.csv", "--name", "Twenty-one characters"},
       "the class name \"Twenty-one characters\" has 21 characters, more than 20"},
      {"an empty class name", "name\nAl\n", {"list.csv", "--name", " "}, "the class name is empty"},
      {"no name column", "first name,surname\nAl,Bo\n", {"list.csv"},
       "line 1: there is no \"name\" column, nor \"first name\" and \"last name\" columns"},
      {"no students", "Name\r\n\r\n,\r\n", {"list.csv"}, "there are no students in the file"},
      {"an empty file", "", {"list.csv"}, "the file is empty"},
      {"a quote left open", "name\nAl\n\"Bo\n", {"list.csv"},
       "line 3: a quoted field is not closed"},
      {"a missing file", "", {"nowhere.csv"}, "cannot import nowhere.csv: there is no such file"},
      {"no file named", "", {"--name", "X"}, "an argument is missing", 2},
      {"an unknown option", "name\nAl\n", {"list.csv", "--nme", "X"}, "unknown option --nme", 2},
      {"--name without a value", "name\nAl\n", {"list.csv", "--name"}, "--name needs a value", 2},
  };
  // Each row gets a data folder of its own, so one case cannot leave files behind that change the
  // next.
  for (const Case& c : cases) {
    DataDirectory data(MERIVANE_BINARY);
    // Only slot 2 is filled, so a refusal cannot come from a lack of free slots.
    data.put("class2", SCIENCE);
    // Written for every row, even those that name another file or none. The missing-file row
    // therefore asks for nowhere.csv, which is not there.
    data.put("list.csv", c.csv);
    std::vector<std::string> arguments = {"import"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto before = data.snapshot();
    ProgramRun run = data.run(arguments);
    // These checks go on after a failure, so one broken row does not hide the others; the row's
    // `why` tells which one it was.
    EXPECT_EQ(run.status, c.status) << c.why;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.why << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.why;
    EXPECT_EQ(data.snapshot(), before) << c.why;
  }
}

// With every slot taken the list itself is valid, so the missing slot is the sole reason to
// refuse, and standard error must hold that message and nothing more.
TEST(Import, RefusesWhenAllFiveClassesAreAssigned) {
  DataDirectory data(MERIVANE_BINARY);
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
  // The class1 file still says UNASSIGNED, but a report file with a date in it is enough to make
  // slot 1 unfit, so the class goes to slot 2.
  data.put("class1.R2", fileOf({"\"Jan 5,1994\""}));
  data.put("list.csv", "name\nAl\n");
  ProgramRun run = data.run({"import", "list.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 2: list, 1 student\n");
  EXPECT_EQ(data.contents("class1"), fileOf({"\"UNASSIGNED\""}));
  // Slots 2 to 5 are now assigned, the class just imported being overwritten. Slot 1 is still
  // passed over, so the import is refused with the same words as when five classes are really
  // there.
  for (int n = 2; n <= 5; ++n) data.put("class" + std::to_string(n), SCIENCE);
  ProgramRun full = data.run({"import", "list.csv"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "merivane: cannot import list.csv: all 5 classes are assigned\n");
}

// The next start would erase the new class along with the rest.
TEST(Import, RefusesWhileAnErasingCutShortIsUnfinished) {
  DataDirectory data(MERIVANE_BINARY);
  // The list is valid and there are free slots, so this marker file alone must bring about the
  // refusal.
  data.put("mrv3.erasing", "cut short\r\n");
  data.put("list.csv", "name\nAl\n");
  const auto before = data.snapshot();
  ProgramRun run = data.run({"import", "list.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "merivane: cannot import list.csv: erasing all classes and reports was cut short; "
            "start merivane once to finish it\n");
  EXPECT_EQ(data.snapshot(), before);
}

// The largest class that is accepted; the row with 37 students in the table of refusals holds the
// other side of the limit.
TEST(Import, ThirtySixStudentsFillTheClass) {
  DataDirectory data(MERIVANE_BINARY);
  data.put("list.csv", classListOf(36));
  ProgramRun run = data.run({"import", "list.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 1: list, 36 students\n");
}

}  // namespace
}  // namespace mrv
