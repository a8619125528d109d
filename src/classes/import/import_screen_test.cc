/*
 * Checks the class list import screen by what it shows and writes. Each test puts lists on the
 * rig's shelf, queues keys and runs the screen, then reads rows, colours, the cursor, beeps and
 * class files from the same rig. A further run opens the screen from its list again, which is why
 * later key strings start by choosing the list once more. Files on the shelf and in the class
 * slots stay between the runs of one test, so the order of those runs matters.
 */
#include "classes/import/import_screen.h"

#include <gtest/gtest.h>

#include "classes/import/class_import.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

// The contents of a slot that holds no class. Comparing a slot with it shows that a refused or
// abandoned import wrote nothing there.
const std::string FREE = fileOf({"\"UNASSIGNED\""});

// A row without its trailing blanks.
std::string rowOf(const TestRig& rig, int row) {
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is the
  // empty string that many checks below expect.
  std::string text = rig.row(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

const std::string MATH = "name\r\nAl Wu\r\nBo Lee\r\n";

// The number given to put decides the order, highest first. The three highest, 90, 80 and 70,
// belong to files that must not be offered, so the list begins with the 60 of "Art 8.TSV" and then
// the 50 of "Math 7.csv".
TEST(ClassImportScreen, ListsTheNewestClassListsByNumber) {
  TestRig rig;
  rig.shelf.put("Downloads", "Math 7.csv", 50, MATH);
  rig.shelf.put("data folder", "printout.txt", 90, "name\nPrinted\n");
  rig.shelf.put("home folder", "notes.txt", 80, "Shopping list\n");
  rig.shelf.put("Documents", "grades.xlsx", 70, "name\n");
  rig.shelf.put("Documents", "Art 8.TSV", 60, "Student\tRoom\n");
  // With the two lists above, these seven make nine candidates for eight numbers. "list 1.txt",
  // the oldest, is the one left out.
  for (int i = 1; i <= 7; ++i)
    rig.shelf.put("home folder", "list " + std::to_string(i) + ".txt", i, "Surname,First\n");
  rig.type("x");
  rig.run(ScreenId::ClassImport);

  EXPECT_EQ(rig.text(7, 20, 19), "Import a Class List");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(9, 20, 42), "Which class list would you like to import?");
  const std::string expected[] = {"1. Art 8.TSV                         Documents",
                                 "2. Math 7.csv                        Downloads",
                                 "3. list 7.txt                        home folder",
                                 "4. list 6.txt                        home folder",
                                 "5. list 5.txt                        home folder",
                                 "6. list 4.txt                        home folder",
                                 "7. list 3.txt                        home folder",
                                 "8. list 2.txt                        home folder"};
  // Entry i stands on row 11 + i, so eight entries fill rows 11 to 18 and choice 9 keeps row 19.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(rig.text(11 + i, 23, static_cast<int>(expected[i].size())), expected[i]);
  EXPECT_EQ(rig.text(19, 23, 23), "9. Return to Class menu");
  EXPECT_EQ(rig.colourAt(11, 23), 15);
  EXPECT_EQ(rig.colourAt(11, 26), 7);
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  EXPECT_EQ(rig.screen().cursorRow, 22);
  // "Choice " takes columns 25 to 31, so the cursor waits in column 32. The refused "x" leaves no
  // trace there.
  EXPECT_EQ(rig.screen().cursorColumn, 32);
  EXPECT_EQ(rig.beeps(), 1);  // "x" is no choice
}

// Slot 1 is taken, so the first import must go to slot 2 and leave class 1 alone. The class is
// named after the file without its extension.
TEST(ClassImportScreen, ImportsTheChosenListIntoTheLowestFreeSlot) {
  TestRig rig;
  rig.disk.put("class1", fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0", "1", "\"Ann\""}));
  rig.shelf.put("Downloads", "Math 7.csv", 50, MATH);
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 2: Math 7, 2 students");
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  EXPECT_EQ(rig.screen().cursorRow, 22);
  EXPECT_EQ(rig.beeps(), 0);
  EXPECT_EQ(rig.file("class2"),
            fileOf({"\"Math 7\",\"GRADES\",\"\",\"\",100,0,0", "2", "\"Al Wu\"", "\"Bo Lee\""}));

  // The same list again: the question, and N leaves the slots as they are.
  rig.type("1n");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "");
  // The question comes before any writing, so N must leave slot 3 free.
  EXPECT_EQ(rig.file("class3"), FREE);
  // The keys end at the question here, which leaves it on the screen to be read.
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "Class 2 already holds this list. Import it again? (Y/N)");
  // The question fills columns 1 to 55. One blank follows, and the answer is awaited in column 57.
  EXPECT_EQ(rig.screen().cursorColumn, 57);
  // The "x" beeps and the question stays open, so the "y" after it still answers the same
  // question.
  rig.type("1xy");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 3: Math 7, 2 students");
  EXPECT_EQ(rig.beeps(), 1);  // "x" is no answer
  // A second import keeps the class name as it is: the two files are equal byte for byte.
  EXPECT_EQ(rig.file("class3"), rig.file("class2"));
}

// A few faults and the line that nothing was imported fit rows 23 to 25; a
// result replaces them.
TEST(ClassImportScreen, ShowsAFewFaultsUnderTheList) {
  TestRig rig;
  rig.shelf.put("data folder", "bad.csv", 2, "name\n\"A\"\"\"\n\n\"B\"\"\"\n");
  rig.shelf.put("data folder", "Good.csv", 1, "Name\nAl\n");
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_EQ(rowOf(rig, 23),
            "line 2, \"A\"\": the name holds a double quote, which a class file cannot hold");
  EXPECT_EQ(rowOf(rig, 24),
            "line 4, \"B\"\": the name holds a double quote, which a class file cannot hold");
  EXPECT_EQ(rowOf(rig, 25), "2 lines cannot be taken; nothing was imported");
  EXPECT_EQ(rig.file("class1"), FREE);
  // "Good.csv" has the lower number on the shelf and is therefore choice 2. Its result takes one
  // row, and rows 24 and 25 must lose the old faults.
  rig.type("2");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 1: Good, 1 student");
  EXPECT_EQ(rowOf(rig, 24), "");
  EXPECT_EQ(rowOf(rig, 25), "");
}

// Faults that do not fit rows 23 to 25 get a page of their own: each named,
// "and N more" for those that rows 3 to 22 cannot hold, and the last line
// says that nothing was imported. A key brings the list back.
TEST(ClassImportScreen, ShowsManyFaultsOnAPageOfTheirOwn) {
  std::string many = "name\n";
  for (int i = 1; i <= 25; ++i) many += "\"Q" + std::to_string(i) + "\"\"\"\n";
  struct Case {
    std::string list;
    int lastFaultRow;
    std::string lastFault;
    std::string closing;
    const char* why;
  } cases[] = {
      {"name\n\"A\"\"\"\n\"B\"\"\"\n\"C\"\"\"\n", 6,
       "line 4, \"C\"\": the name holds a double quote, which a class file cannot hold",
       "3 lines cannot be taken; nothing was imported", "four lines are one too many"},
      {many, 20, "line 18, \"Q17\"\": the name holds a double quote, which a class file cannot hold",
       "25 lines cannot be taken; nothing was imported", "17 named, then the count of the rest"},
  };
  // The short list puts its faults on rows 4 to 6 and closes on row 7. The long one names 17
  // faults on rows 4 to 20, counts the other 25 - 17 = 8 on row 21 and closes on row 22.
  for (const Case& c : cases) {
    TestRig rig;
    rig.shelf.put("Downloads", "6B.csv", 1, c.list);
    rig.type("1");
    rig.run(ScreenId::ClassImport);
    EXPECT_EQ(rig.beeps(), 1) << c.why;
    EXPECT_EQ(rowOf(rig, 3), "6B.csv cannot be imported:") << c.why;
    EXPECT_EQ(rig.colourAt(3, 1), 11) << c.why;
    EXPECT_EQ(rowOf(rig, 4),
              "line 2, \"" + std::string(c.lastFaultRow == 6 ? "A" : "Q1") +
                  "\"\": the name holds a double quote, which a class file cannot hold")
        << c.why;
    EXPECT_EQ(rowOf(rig, c.lastFaultRow), c.lastFault) << c.why;
    const int closingRow = c.lastFaultRow == 6 ? 7 : 22;
    if (c.lastFaultRow == 20) {
      EXPECT_EQ(rowOf(rig, 21), "and 8 more");
    }
    EXPECT_EQ(rowOf(rig, closingRow), c.closing) << c.why;
    EXPECT_EQ(rig.colourAt(closingRow, 1), 15) << c.why;
    EXPECT_EQ(rowOf(rig, 24), "                   Press any key to return to the list.") << c.why;
    rig.type(" ");
    rig.run(ScreenId::ClassImport);
    EXPECT_EQ(rig.text(9, 20, 42), "Which class list would you like to import?") << c.why;
    EXPECT_EQ(rowOf(rig, 23), "") << c.why;
    EXPECT_EQ(rig.file("class1"), FREE) << c.why;
  }
}

// A Central European list read as Western European would turn the Polish L
// with stroke into a pound sign: the screen shows the names read both ways,
// and imports the way chosen.
TEST(ClassImportScreen, AsksWhichEncodingAListThatIsNotUnicodeIsIn) {
  // The last literal is split after \xB3 because "a" and "c" are hexadecimal digits and would
  // otherwise be read as part of the escape. Byte A3 is a capital L with stroke in Windows-1250
  // and a pound sign in Windows-1252, B3 is the small l with stroke or a superscript 3, and F3 is
  // an accented o in both.
  const std::string polish = "Name\r\nAnna Wu\r\n\xA3ukasz Nowak\r\nJ\xF3zef B\xB3" "ach\r\n";
  TestRig rig;
  rig.shelf.put("Downloads", "pl1250.csv", 1, polish);
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rig.text(7, 20, 19), "Import a Class List");
  EXPECT_EQ(rowOf(rig, 9), std::string(19, ' ') + "Which character set was this list saved in?");
  EXPECT_EQ(rowOf(rig, 10),
            std::string(19, ' ') + "It is not UTF-8. Its names read each way:");
  EXPECT_EQ(rowOf(rig, 11), std::string(22, ' ') + "1. Western Europe (Windows-1252)");
  EXPECT_EQ(rig.colourAt(11, 23), 15);
  EXPECT_EQ(rig.colourAt(11, 26), 7);
  // The pound sign and the superscript 3 of Windows-1252; the nearest
  // letters of what the screen cannot show.
  EXPECT_EQ(rowOf(rig, 12), std::string(25, ' ') + "\x9Cukasz Nowak, J\xA2zef B?ach");
  EXPECT_EQ(rowOf(rig, 14), std::string(22, ' ') + "2. Central Europe (Windows-1250)");
  // Only names that hold bytes beyond ASCII help to choose, so "Anna Wu" is not shown. The
  // screen's code page has the accented o, as A2, but no L with stroke, so a plain L or l stands
  // in.
  EXPECT_EQ(rowOf(rig, 15), std::string(25, ' ') + "Lukasz Nowak, J\xA2zef Blach");
  EXPECT_EQ(rig.text(19, 23, 21), "9. Return to the list");
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");

  // 9 goes back to the list, with nothing written.
  rig.type("19");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rig.text(9, 20, 42), "Which class list would you like to import?");
  EXPECT_EQ(rig.file("class1"), FREE);

  // Central Europe: the names that need the nearest letters are asked about.
  rig.type("12");
  // The 1 picks the list and the 2 the character set. The question about nearest letters then
  // appears under the list, not on the character set page.
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rig.text(9, 20, 42), "Which class list would you like to import?");
  EXPECT_EQ(rowOf(rig, 23),
            "2 names need the nearest letters: Lukasz Nowak, J\xA2zef Blach. Write them so?");
  EXPECT_EQ(rowOf(rig, 24), "(Y/N)");
  EXPECT_EQ(rig.screen().cursorRow, 24);
  // "(Y/N)" did not fit on row 23 and wrapped as a whole. It fills columns 1 to 5, so the answer
  // is awaited in column 7.
  EXPECT_EQ(rig.screen().cursorColumn, 7);
  rig.type("12y");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 1: pl1250, 3 students");
  EXPECT_EQ(rowOf(rig, 24), "read as Windows-1250, since pl1250.csv is not UTF-8");
  EXPECT_EQ(rig.file("class1"), fileOf({"\"pl1250\",\"GRADES\",\"\",\"\",100,0,0", "3",
                                        "\"Anna Wu\"", "\"Lukasz Nowak\"", "\"J\xA2zef Blach\""}));

  // Western Europe, as it reads a German list.
  rig.shelf.put("data folder", "Klasse.csv", 2, "Name\nJ\xFCrgen\n");
  // "Klasse.csv" is newer than "pl1250.csv" and so becomes choice 1. Byte FC is the same letter in
  // both character sets, yet the screen still asks which one to use.
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 12), std::string(25, ' ') + "J\x81rgen");
  EXPECT_EQ(rowOf(rig, 15), std::string(25, ' ') + "J\x81rgen");
  // No question about nearest letters follows, since code page 437 has this letter, as 81.
  rig.type("11");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 2: Klasse, 1 student");
  EXPECT_EQ(rowOf(rig, 24), "read as Windows-1252, since Klasse.csv is not UTF-8");
}

// N keeps the list refused, each letter named; the names shown are as many
// as rows 23 to 25 hold.
TEST(ClassImportScreen, NoToTheNearestLettersRefusesTheList) {
  // Both lists are valid UTF-8, so no character set is asked for. Their letters are missing from
  // code page 437, which leads straight to the question about nearest letters.
  TestRig rig;
  rig.shelf.put("Downloads", "Art.csv", 2, "name\n\xC5\x81ukasz\nZofia \xC5\x9Aliwa\n");
  std::string many = "name\n";
  for (int i = 10; i < 30; ++i) many += "\xC5\x81ukasz Nowakowski " + std::to_string(i) + "\n";
  rig.shelf.put("Downloads", "Many.csv", 1, many);
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23),
            "2 names need the nearest letters: Lukasz, Zofia Sliwa. Write them so? (Y/N)");
  rig.type("1n");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_EQ(rowOf(rig, 3), "Art.csv cannot be imported:");
  EXPECT_EQ(rowOf(rig, 4), "line 2, \"?ukasz\": the name holds \"?\" (U+0141), which a class file "
                           "cannot hold");
  // The second fault is 82 characters long and wraps to row 6, so the closing line is on row 7.
  // With it the two faults need four rows, one more than rows 23 to 25 offer, and get a page.
  EXPECT_EQ(rowOf(rig, 7), "2 lines cannot be taken; nothing was imported");
  EXPECT_EQ(rig.file("class1"), FREE);

  // All in one run: N refuses the first list, the blank leaves its page of faults, and 2 chooses
  // the other list.
  rig.type("1n 2");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23),
            "20 names need the nearest letters: Lukasz Nowakowski 10, Lukasz Nowakowski 11,");
  // Seven names, 10 to 16, fit with the question. The "..." stands for the other thirteen.
  EXPECT_EQ(rowOf(rig, 25), "Nowakowski 15, Lukasz Nowakowski 16, ... Write them so? (Y/N)");
  EXPECT_EQ(rig.screen().cursorColumn, 63);
  // Escape at this question counts as N and leads to the page of faults.
  rig.type("2\x1b");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 3), "Many.csv cannot be imported:");
  EXPECT_EQ(rig.file("class1"), FREE);
}

// A file's name that makes no class name is offered cut to 20 characters
// in a field: Enter keeps it, a key typed replaces it, Escape goes back.
TEST(ClassImportScreen, AsksForTheClassNameThatTheFileNameDoesNotMake) {
  TestRig rig;
  rig.shelf.put("Downloads", "Class list 6B - Export from SchoolBase.csv", 1, "Name\nAl\n");
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23),
            "the class name taken from the file name \"Class list 6B - Export from");
  EXPECT_EQ(rowOf(rig, 24), "SchoolBase\" has 38 characters, more than 20");
  EXPECT_EQ(rowOf(rig, 25), "Class name (20 char's) [Class list 6B - Expo]");
  EXPECT_EQ(rig.colourAt(25, 25), 14);
  // The field covers columns 25 to 44. The offered name fills all 20, so the cursor stands on the
  // closing bracket in column 45.
  EXPECT_EQ(rig.screen().cursorColumn, 45);
  rig.type("1\r");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 1: Class list 6B - Expo, 1 student");
  EXPECT_EQ(rowOf(rig, 25), "");

  // A name typed; one that cannot be taken is asked for again.
  rig.type("1UNASSIGNED\r");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "the class name \"UNASSIGNED\" is the program's marker of a free class slot");
  EXPECT_EQ(rowOf(rig, 25), "Class name (20 char's) [UNASSIGNED          ]");
  // The refused name is offered again in the field. One backspace empties all of it, so the next
  // keys make a new name.
  rig.type("1UNASSIGNED\r\b6B History\r");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 2: 6B History, 1 student");

  // Escape imports nothing; an empty name beeps.
  rig.type("1\b\r\x1b");
  // Backspace empties the field, Enter on the empty field beeps, and Escape then goes back to the
  // list.
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_EQ(rowOf(rig, 23), "");
  EXPECT_EQ(rowOf(rig, 25), "");
  EXPECT_EQ(rig.file("class3"), FREE);
}

// Row 7 holds the heading, which tells the two screens apart. Escape, Enter and 9 must each lead
// back to the class menu.
TEST(ClassImportScreen, ComesFromTheClassMenuAndGoesBack) {
  struct Case {
    std::string keys;
    std::string row7;
  } cases[] = {{"3", "Import a Class List"},
               {"3\x1b", "Create/Edit Class Information/Student Data"},
               {"3\r", "Create/Edit Class Information/Student Data"},
               {"39", "Create/Edit Class Information/Student Data"}};
  for (const Case& c : cases) {
    TestRig rig;
    rig.type(c.keys);
    rig.run(ScreenId::ClassMenu);
    EXPECT_EQ(rig.text(7, 20, static_cast<int>(c.row7.size())), c.row7) << c.keys;
  }
  TestRig empty;
  empty.type("3");
  empty.run(ScreenId::ClassMenu);
  EXPECT_EQ(empty.text(11, 23, 43), "No class list was found in the data folder,");
  EXPECT_EQ(empty.text(12, 23, 40), "the home folder, Downloads or Documents.");
}

}  // namespace
}  // namespace mrv
