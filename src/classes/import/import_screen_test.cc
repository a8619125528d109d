#include "classes/import/import_screen.h"

#include <gtest/gtest.h>

#include "classes/import/class_import.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

const std::string FREE = fileOf({"\"UNASSIGNED\""});

// A row without its trailing blanks.
std::string rowOf(const TestRig& rig, int row) {
  std::string text = rig.row(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

const std::string MATH = "name\r\nAl Wu\r\nBo Lee\r\n";

TEST(ClassImportScreen, ListsTheNewestClassListsByNumber) {
  TestRig rig;
  rig.shelf.put("Downloads", "Math 7.csv", 50, MATH);
  rig.shelf.put("data folder", "printout.txt", 90, "name\nPrinted\n");
  rig.shelf.put("home folder", "notes.txt", 80, "Shopping list\n");
  rig.shelf.put("Documents", "grades.xlsx", 70, "name\n");
  rig.shelf.put("Documents", "Art 8.TSV", 60, "Student\tRoom\n");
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
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(rig.text(11 + i, 23, static_cast<int>(expected[i].size())), expected[i]);
  EXPECT_EQ(rig.text(19, 23, 23), "9. Return to Class menu");
  EXPECT_EQ(rig.colourAt(11, 23), 15);
  EXPECT_EQ(rig.colourAt(11, 26), 7);
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  EXPECT_EQ(rig.screen().cursorRow, 22);
  EXPECT_EQ(rig.screen().cursorColumn, 32);
  EXPECT_EQ(rig.beeps(), 1);  // "x" is no choice
}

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
  EXPECT_EQ(rig.file("class3"), FREE);
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "Class 2 already holds this list. Import it again? (Y/N)");
  EXPECT_EQ(rig.screen().cursorColumn, 57);
  rig.type("1xy");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 3: Math 7, 2 students");
  EXPECT_EQ(rig.beeps(), 1);  // "x" is no answer
  EXPECT_EQ(rig.file("class3"), rig.file("class2"));
}

TEST(ClassImportScreen, ShowsTheFirstReasonsOfARefusal) {
  TestRig rig;
  rig.shelf.put("data folder", "bad.csv", 2,
                "name\n\"A\"\"\"\n\"B\"\"\"\n\"C\"\"\"\n\"D\"\"\"\n");
  rig.shelf.put("data folder", "Klasse.csv", 1, "Name\nJ\xFCrgen\n");
  rig.shelf.put("data folder", "Twenty-one characters.csv", 0, "Name\nAl\n");
  rig.type("1");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rig.beeps(), 1);
  // Broken at blanks, as many as rows 23 to 25 hold.
  EXPECT_EQ(rowOf(rig, 23),
            "line 2, \"A\"\": the name holds a double quote, which a class file cannot hold");
  EXPECT_EQ(rowOf(rig, 24),
            "line 3, \"B\"\": the name holds a double quote, which a class file cannot hold");
  EXPECT_EQ(rowOf(rig, 25),
            "line 4, \"C\"\": the name holds a double quote, which a class file cannot hold");
  EXPECT_EQ(rig.file("class1"), FREE);
  // A result replaces the reasons; a Windows-1252 file says so.
  rig.type("2");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23), "class 1: Klasse, 1 student");
  EXPECT_EQ(rowOf(rig, 24), "read as Windows-1252, since Klasse.csv is not UTF-8");
  EXPECT_EQ(rowOf(rig, 25), "");
  // The screens take no --name.
  rig.type("3");
  rig.run(ScreenId::ClassImport);
  EXPECT_EQ(rowOf(rig, 23),
            "the class name taken from the file name \"Twenty-one characters\" has 21");
  EXPECT_EQ(rowOf(rig, 24), "characters, more than 20; rename the file to the class name");
  EXPECT_EQ(rig.file("class2"), FREE);
}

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
