/*
 * Drives the class menu and class creation with scripted keys, then looks at the screen, the beeps
 * and the class files. The keys are queued before the run, and the screen is inspected where they
 * run out: a script that stops early leaves a field waiting, one that goes on to the end of the
 * student list reaches the save. A test that needs both views runs a second, fresh rig with a
 * longer script. A leading "1" in a script is the menu choice that starts a class.
 */
#include <gtest/gtest.h>

#include "storage/file_names.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

const std::string ESC = "\x1b";
const std::string FREE = fileOf({"\"UNASSIGNED\""});

// The layout a new class is saved in: the name with one category at weight 100, the number of
// students on a line of its own, then one line for each student.
std::string smallClass(const std::string& name) {
  return fileOf({"\"" + name + "\",\"GRADES\",\"\",\"\",100,0,0", "1", "\"Ann\""});
}

TEST(ClassMenu, LayoutAndKeys) {
  TestRig rig;
  // "x" is no choice of this menu, so it costs one beep and the menu stays, still waiting for a
  // key.
  rig.type("x");
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.text(7, 20, 42), "Create/Edit Class Information/Student Data");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(9, 20, 20), "Would you like to ..");
  EXPECT_EQ(rig.text(11, 23, 21), "1. Create a New Class");
  EXPECT_EQ(rig.text(12, 23, 25), "2. Edit an Existing Class");
  EXPECT_EQ(rig.text(13, 23, 22), "3. Import a Class List");
  EXPECT_EQ(rig.text(19, 23, 22), "9. Return to Main menu");
  EXPECT_EQ(rig.colourAt(12, 23), 15);
  EXPECT_EQ(rig.colourAt(12, 26), 7);
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_TRUE(rig.screen().cursorVisible);
  EXPECT_EQ(rig.screen().cursorColumn, 32);

  struct Case {
    Key key;
    std::string titleShown;
  } cases[] = {{"1", "Creating Class #  1 "},
               {"2", "Edit Existing Class"},
               {"9", "Main Menu"},
               {keys::ESCAPE, "Main Menu"},
               {keys::ENTER, "Main Menu"}};
  // Each key gets a fresh rig because the run moves on to another screen. All 25 rows are
  // searched, since the titles do not share a row: the creation screen has its title on row 1, the
  // menus on row 7.
  for (const Case& c : cases) {
    TestRig next;
    next.press(c.key);
    next.run(ScreenId::ClassMenu);
    std::string screen;
    for (int row = 1; row <= 25; ++row) screen += next.row(row);
    EXPECT_NE(screen.find(c.titleShown), std::string::npos) << c.titleShown;
    EXPECT_EQ(next.beeps(), 0);
  }
}

TEST(ClassCreate, TakesTheLowestFreeSlotAndWritesTheCreationLayout) {
  TestRig rig;
  rig.disk.put("class1", smallClass("Art"));
  rig.disk.put("class3", smallClass("Music"));
  // With slots 1 and 3 taken, slot 2 is the lowest free one. The keys end after the second
  // student, without the empty entry that would save the class.
  rig.type("1History 8, room 2\rSmith, John\rAnn Lee\r");
  rig.run(ScreenId::ClassMenu);
  // The third student's field is waiting.
  EXPECT_EQ(rig.text(15, 10, 40), "Student # 3  [                         ]");
  EXPECT_EQ(rig.colourAt(15, 10), 11);
  EXPECT_EQ(rig.colourAt(15, 23), 11);
  EXPECT_EQ(rig.screen().cursorRow, 15);
  EXPECT_EQ(rig.screen().cursorColumn, 24);
  EXPECT_EQ(rig.text(1, 20, 20), "Creating Class #  2 ");
  EXPECT_EQ(rig.colourAt(1, 20), 15);
  EXPECT_EQ(rig.text(3, 10, 41), "Class/Subject Name [History 8, room 2   ]");
  EXPECT_EQ(rig.colourAt(3, 10), 11);
  EXPECT_EQ(rig.colourAt(3, 30), 14);
  // Two students are entered, yet the file is untouched, because nothing is written while the list
  // is still open.
  EXPECT_EQ(rig.file("class2"), FREE);
}

// A free class file beside a report file that still holds a set is no
// free slot: a class made there would inherit the set.
TEST(ClassCreate, PassesOverAFreeClassWhoseReportFilesHoldASet) {
  TestRig rig;
  rig.disk.put("class1", smallClass("Art"));
  rig.disk.put("class2.R8", fileOf({"\"INC Jan 5,1994\""}));
  rig.type("1History\rAnn\r\r");
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.file("class2"), FREE);
  EXPECT_EQ(rig.file("class3"),
            fileOf({"\"History\",\"GRADES\",\"\",\"\",100,0,0", "1", "\"Ann\""}));
}

TEST(ClassCreate, AnEmptyEntryEndsTheStudentsAndSavesTheClass) {
  TestRig rig;
  rig.disk.put("class1", smallClass("Art"));
  rig.disk.put("class3", smallClass("Music"));
  rig.type("1History 8, room 2\rSmith, John\rAnn Lee\r\r");
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.file("class2"), fileOf({"\"History 8, room 2\",\"GRADES\",\"\",\"\",100,0,0", "2",
                                        "\"Smith, John\"", "\"Ann Lee\""}));
  EXPECT_EQ(rig.text(7, 20, 11), "Create/Edit");
  EXPECT_EQ(rig.file("class4"), FREE);
  // The class menu says what was made, and where its one category changes.
  const std::string made =
      "Class 2 \"History 8, room 2\" made with 2 students; categories: Edit, item 6";
  // The comparison takes in all 80 columns, so text left over behind the notice would fail it.
  EXPECT_EQ(rig.row(25), made + std::string(80 - made.size(), ' '));
}

TEST(ClassCreate, AClassMayHaveNoStudents) {
  TestRig rig;
  // The first Enter ends the class name; the second is an empty entry at student 1, which ends the
  // list with a count of 0.
  rig.type("1Art\r\r");
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.file("class1"), fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0", "0"}));
  EXPECT_TRUE(rig.row(25).starts_with("Class 1 \"Art\" made with 0 students;")) << rig.row(25);
}

// The script has no empty entry after the last name: the limit of 36 students ends the list and
// saves the class by itself.
TEST(ClassCreate, TheThirtySixthNameCompletesTheClass) {
  TestRig rig;
  rig.type("1Big\r");
  std::vector<std::string> lines = {"\"Big\",\"GRADES\",\"\",\"\",100,0,0", "36"};
  for (int i = 1; i <= 36; ++i) {
    rig.type("S" + std::to_string(i) + "\r");
    lines.push_back("\"S" + std::to_string(i) + "\"");
  }
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.file("class1"), fileOf(lines));
  EXPECT_EQ(rig.text(7, 20, 11), "Create/Edit");
  EXPECT_EQ(rig.beeps(), 0);
}

// Writes made by the installation the rig starts from are not counted.
int writesAfterInstalling(const TestRig& rig) {
  // A new rig has written each data file once, so that many writes are taken off. Files placed
  // with disk.put do not add to the count, which the full table test depends on.
  return rig.disk.writes - static_cast<int>(dataFileNames().size());
}

TEST(ClassCreate, GivingUpWritesNothing) {
  const std::string scripts[] = {
      "1" + ESC,                          // at the class name
      "1\r",                              // an empty class name
      "1Art\rAnn\rBo\rCy\r" + ESC,        // after several students
      "1Art\rAnn\rESC\r" + ESC,           // the key, after a student named "ESC"
  };
  // Both ways out, Escape and an empty class name, lead back to the class menu. In the last two
  // scripts students had already been accepted, but only into memory.
  for (const std::string& script : scripts) {
    TestRig rig;
    rig.type(script);
    rig.run(ScreenId::ClassMenu);
    EXPECT_EQ(rig.text(7, 20, 11), "Create/Edit") << script;
    // The count covers the whole disk, so a write to a file other than class1 would show as well.
    EXPECT_EQ(writesAfterInstalling(rig), 0) << script;
    EXPECT_EQ(rig.file("class1"), FREE);
  }
}

TEST(ClassCreate, AFullTableIsRefused) {
  TestRig rig;
  for (int n = 1; n <= 5; ++n) rig.disk.put("class" + std::to_string(n), smallClass("C"));
  rig.type("1");
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.text(10, 10, 32), "All 5 classes have been assigned");
  EXPECT_EQ(rig.colourAt(10, 10), 14);
  EXPECT_EQ(rig.text(12, 10, 23), "Hit any key to continue");
  // This line is written without a colour of its own and keeps the one set for the line above.
  EXPECT_EQ(rig.colourAt(12, 10), 14);
  EXPECT_EQ(rig.text(1, 1, 10), std::string(10, ' '));  // no header lines

  // The same refusal with one more key: "q" answers the wait and the class menu comes back.
  TestRig after;
  for (int n = 1; n <= 5; ++n) after.disk.put("class" + std::to_string(n), smallClass("C"));
  after.type("1q");
  after.run(ScreenId::ClassMenu);
  EXPECT_EQ(after.text(7, 20, 11), "Create/Edit");
  EXPECT_EQ(writesAfterInstalling(after), 0);
}

// Either text would be taken for a marker of the file and the class or the
// student lost later; the field is blanked and taken again.
TEST(ClassCreate, MarkerNamesAreRefused) {
  TestRig rig;
  rig.type("1UNASSIGNED\r");
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.beeps(), 1);
  // The refused text is gone and the cursor is back at column 30, the first of the field.
  EXPECT_EQ(rig.text(3, 10, 41), "Class/Subject Name [                    ]");
  // An accepted name stays in colour 14, as the test of the lowest free slot shows; 11 is the
  // colour of the field drawn empty.
  EXPECT_EQ(rig.colourAt(3, 30), 11);
  EXPECT_EQ(rig.screen().cursorColumn, 30);
  EXPECT_TRUE(rig.screen().cursorVisible);

  TestRig after;
  // The marker is matched by case, so "Unassigned" passes as a class name. The second beep comes
  // from the five asterisks, which are refused as a student's name, and the screen stays at
  // student 1.
  after.type("1UNASSIGNED\rUnassigned\r*****\r");
  after.run(ScreenId::ClassMenu);
  EXPECT_EQ(after.beeps(), 2);
  EXPECT_EQ(after.text(15, 10, 40), "Student # 1  [                         ]");
  EXPECT_EQ(after.screen().cursorColumn, 24);

  // After both refusals the class is saved with only the accepted names, and the refused student
  // entry does not count: the number of students is 1.
  TestRig saved;
  saved.type("1UNASSIGNED\rUnassigned\r*****\rBo\r\r");
  saved.run(ScreenId::ClassMenu);
  EXPECT_EQ(saved.file("class1"),
            fileOf({"\"Unassigned\",\"GRADES\",\"\",\"\",100,0,0", "1", "\"Bo\""}));
}

TEST(ClassCreate, ADamagedClassFileEndsTheSearchWithAMessage) {
  TestRig rig;
  // The file holds nothing but its end mark, so there is no class name to read. Slot 1 is the
  // first one looked at, and the search stops there instead of passing on to the free slot 2.
  rig.disk.put("class1", std::string("\x1a"));
  rig.type("1");
  rig.run(ScreenId::ClassMenu);
  EXPECT_EQ(rig.text(25, 1, 12), " File class1");
  EXPECT_EQ(writesAfterInstalling(rig), 0);
}

}  // namespace
}  // namespace mrv
