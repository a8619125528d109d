/*
 * Plays typed scripts from the class list against a class in slot 2. The first key picks the slot,
 * the second the item of the edit menu, and the rest goes to that screen. Changes reach the disk
 * when the edit menu is left, so a script that checks the file ends with an ESC for that menu,
 * often after another that closes the edit screen. The class is put on disk in the creation layout
 * and saved in the other one, so the file also shows whether a save took place.
 */
#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

const std::string ESC = "\x1b";

// A class of `count` students named S1, S2, ... in slot 2, creation layout.
std::string classOf(int count, const std::string& name = "Science") {
  std::vector<std::string> lines = {"\"" + name + "\",\"TESTS\",\"LABS\",\"\",60,40,0",
                                    std::to_string(count)};
  for (int i = 1; i <= count; ++i) lines.push_back("\"S" + std::to_string(i) + "\"");
  return fileOf(lines);
}

// The count stands at the end of the first line here, where classOf gives it a line of its own.
// The students are listed by name, so that a test can leave out deleted ones.
std::string savedClassOf(const std::vector<std::string>& students,
                         const std::string& name = "Science") {
  std::vector<std::string> lines = {"\"" + name + "\",\"TESTS\",\"LABS\",\"\",60,40,0," +
                                    std::to_string(students.size())};
  for (const std::string& student : students) lines.push_back("\"" + student + "\"");
  return fileOf(lines);
}

// A rig with the class in slot 2, the script typed from the class list on.
struct EditRig : TestRig {
  // The whole script runs in the constructor. A rig is finished once it exists, and the tests just
  // look at the result.
  explicit EditRig(const std::string& script, int students = 6) {
    disk.put("class2", classOf(students));
    type(script);
    run(ScreenId::ClassList);
  }
};

TEST(ClassList, LayoutAndChoice) {
  TestRig rig;
  rig.disk.put("class2", classOf(1));
  // Slots run from 1 to 5, so 0 is refused with a beep and the cursor returns to the answer field.
  rig.type("0");
  rig.run(ScreenId::ClassList);
  EXPECT_EQ(rig.text(7, 20, 44), "Edit Existing Class Information/Student Data");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(9, 20, 17), "Class Assignments");
  EXPECT_EQ(rig.colourAt(9, 20), 15);
  EXPECT_EQ(rig.text(11, 22, 15), " 1 . UNASSIGNED");
  EXPECT_EQ(rig.text(12, 22, 12), " 2 . Science");
  EXPECT_EQ(rig.colourAt(12, 23), 15);
  EXPECT_EQ(rig.colourAt(12, 27), 7);
  EXPECT_EQ(rig.text(15, 22, 15), " 5 . UNASSIGNED");
  EXPECT_EQ(rig.text(19, 23, 27), "9 . Return to previous menu");
  EXPECT_EQ(rig.text(22, 25, 46), "Select a class to edit ( 1-5, )               ");
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_TRUE(rig.screen().cursorVisible);
  EXPECT_EQ(rig.screen().cursorRow, 22);
  EXPECT_EQ(rig.screen().cursorColumn, 60);

  TestRig free;
  // Slot 3 is free. Choosing it gives a beep and a message, and the list stays on the screen for
  // another choice.
  free.type("3");
  free.run(ScreenId::ClassList);
  EXPECT_EQ(free.beeps(), 1);
  EXPECT_EQ(free.text(24, 25, 19), "Class is unassigned");
  EXPECT_EQ(free.screen().cursorColumn, 60);

  for (const Key& key : {keys::ESCAPE, keys::ENTER, Key("9")}) {
    TestRig back;
    back.press(key);
    back.run(ScreenId::ClassList);
    EXPECT_EQ(back.text(7, 20, 11), "Create/Edit");
  }
}

TEST(ClassEditMenu, Layout) {
  EditRig rig("2");
  EXPECT_EQ(rig.text(7, 20, 23), "Editing class : Science");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  // The class name is drawn over the menu title in its own colour, starting in column 36.
  EXPECT_EQ(rig.colourAt(7, 36), 15);
  const char* const items[] = {"1. View Class Information", "2. Edit the Class Name",
                               "3. Add a Student Name",     "4. Edit a Student Name",
                               "5. Delete a Student Name",  "6. Edit Grade Categories/Weights"};
  // The six items fill rows 11 to 16. Each expected text also supplies the length to compare.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rig.text(11 + i, 23, static_cast<int>(std::string(items[i]).size())), items[i]);
    EXPECT_EQ(rig.colourAt(11 + i, 23), 15);
    EXPECT_EQ(rig.colourAt(11 + i, 26), 7);
  }
  EXPECT_EQ(rig.text(19, 23, 26), "9. Return to previous menu");
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  EXPECT_EQ(rig.screen().cursorColumn, 32);

  // There is no item 7, so it beeps once, and the ESC after it still leaves the menu.
  EditRig refused("27" + ESC);
  EXPECT_EQ(refused.beeps(), 1);
}

TEST(ClassEditMenu, EveryWayOutSavesInTheSavedLayout) {
  for (const std::string& key : {ESC, std::string("\r"), std::string("9")}) {
    EditRig rig("2" + key);
    // Nothing was changed, but the count has moved to the first line, which proves that the file
    // was written.
    EXPECT_EQ(rig.file("class2"), savedClassOf({"S1", "S2", "S3", "S4", "S5", "S6"}));
    EXPECT_EQ(rig.text(9, 20, 17), "Class Assignments");
  }
}

TEST(ClassView, ListsAllPositionsInTwoColumns) {
  // Slot 2, item 5, student 2, y to delete. ESC then returns to the edit menu, and 1 opens the
  // view on the unsaved record.
  EditRig rig("252\ry" + ESC + "1");
  // The deleted student still counts: the total stays 6 until a save closes the gaps.
  EXPECT_EQ(rig.row(1).substr(0, 66),
            "Class :Science" + std::string(35, ' ') + "# of Students  6 ");
  EXPECT_EQ(rig.colourAt(1, 1), 11);
  EXPECT_EQ(rig.colourAt(1, 8), 15);
  EXPECT_EQ(rig.colourAt(1, 50), 11);
  EXPECT_EQ(rig.colourAt(1, 65), 15);
  EXPECT_EQ(rig.row(5), "##    Name" + std::string(30, ' ') + "##    Name" + std::string(30, ' '));
  EXPECT_EQ(rig.colourAt(5, 41), 11);
  // The 36 positions fill two columns of 18, so 19 stands beside 1 and 20 beside 2.
  EXPECT_EQ(rig.row(6), " 1.   S1" + std::string(32, ' ') + "19." + std::string(37, ' '));
  EXPECT_EQ(rig.row(7), " 2.   *DELETED*" + std::string(25, ' ') + "20." + std::string(37, ' '));
  EXPECT_EQ(rig.colourAt(6, 1), 15);
  EXPECT_EQ(rig.colourAt(7, 1), 12);
  // The deleted colour covers the left half of the row, columns 1 to 40. The right half begins at
  // column 41 with its own colour.
  EXPECT_EQ(rig.colourAt(7, 40), 12);
  EXPECT_EQ(rig.colourAt(7, 41), 15);
  EXPECT_EQ(rig.text(11, 1, 8), " 6.   S6");
  EXPECT_EQ(rig.text(12, 1, 8), " 7.     ");
  // Position 36 is the 18th of the right column: 6 + 18 - 1 = row 23, the last one of the list.
  EXPECT_EQ(rig.text(23, 41, 3), "36.");
  EXPECT_EQ(rig.text(24, 20, 38), "Hit any key to return to Previous Menu");
  EXPECT_EQ(rig.colourAt(24, 20), 14);

  EditRig back("21x");
  EXPECT_EQ(back.text(7, 20, 15), "Editing class :");
}

TEST(ClassView, ADeletedStudentInTheRightColumn) {
  TestRig rig;
  rig.disk.put("class2", classOf(20));
  // Item 5 with student 19, the first position of the right column. It shares row 6 with student
  // 1.
  rig.type("2519\ry" + ESC + "1");
  rig.run(ScreenId::ClassList);
  EXPECT_EQ(rig.text(6, 41, 40), "19.   *DELETED*" + std::string(22, ' ') + "   ");
  EXPECT_EQ(rig.colourAt(6, 41), 12);
  EXPECT_EQ(rig.text(7, 41, 31), "20.   S20" + std::string(22, ' '));
  EXPECT_EQ(rig.colourAt(7, 41), 15);
}

TEST(ClassRename, TakesANewNameOrLeavesItAlone) {
  EditRig rig("22");
  EXPECT_EQ(rig.text(10, 10, 31), "Current Class/Subj. is: Science");
  EXPECT_EQ(rig.colourAt(10, 10), 7);
  EXPECT_EQ(rig.colourAt(10, 34), 15);
  EXPECT_EQ(rig.text(12, 10, 45), "Change to (20 char's) :[" + std::string(20, ' ') + "]");
  EXPECT_EQ(rig.colourAt(12, 10), 7);
  // The label with its bracket is 24 characters long and starts in column 10, so typing begins at
  // column 34.
  EXPECT_EQ(rig.screen().cursorColumn, 34);

  // The comma in the name must survive, which it does because texts are written in quotes.
  EditRig renamed("22Physics, Grade 9\r" + ESC);
  EXPECT_EQ(renamed.file("class2").substr(0, 20), "\"Physics, Grade 9\",\"");
  // An empty entry keeps the old name instead of blanking it.
  EditRig kept("22\r" + ESC);
  EXPECT_EQ(kept.file("class2").substr(0, 10), "\"Science\",");
  // The first ESC drops the half-typed name and returns to the menu. The second leaves the menu,
  // and the save then writes the old name.
  EditRig escaped("22Phys" + ESC + ESC);
  EXPECT_EQ(escaped.file("class2").substr(0, 10), "\"Science\",");

  // Saved under the free marker the class would be lost to the next new class.
  EditRig marker("22UNASSIGNED\r");
  EXPECT_EQ(marker.beeps(), 1);
  EXPECT_EQ(marker.text(12, 34, 21), std::string(20, ' ') + "]");
  EXPECT_EQ(marker.screen().cursorColumn, 34);
  // After the refusal the same field takes a valid name, so the user need not open the screen
  // again.
  EditRig markerThenName("22UNASSIGNED\rArt\r" + ESC);
  EXPECT_EQ(markerThenName.file("class2").substr(0, 6), "\"Art\",");
}

TEST(StudentAdd, AddsUntilAnEmptyEntry) {
  EditRig rig("23Tom\r");
  EXPECT_EQ(rig.text(4, 10, 23), "Editing Class : Science");
  EXPECT_EQ(rig.colourAt(4, 10), 11);
  EXPECT_EQ(rig.colourAt(4, 26), 15);
  EXPECT_EQ(rig.text(5, 10, 18), "# of Students : 6 ");
  EXPECT_EQ(rig.colourAt(5, 26), 15);
  EXPECT_EQ(rig.text(6, 10, 13), "Add a student");
  // Tom became student 7, so the prompt has moved on to 8, while the count line still shows the 6
  // from the opening of the screen.
  EXPECT_EQ(rig.text(12, 10, 21), "Adding student # : 8 ");
  EXPECT_EQ(rig.text(15, 10, 47), "Student (25 char's) [" + std::string(25, ' ') + "]");
  EXPECT_EQ(rig.text(15, 10, 20), "Student (25 char's) ");
  EXPECT_EQ(rig.text(15, 30, 27), "[" + std::string(25, ' ') + "]");
  EXPECT_EQ(rig.screen().cursorColumn, 31);

  // The asterisks mark a deleted student. Accepted as a name, they would be left out at the next
  // save, so they are refused with a beep.
  EditRig saved("23Tom\r*****\rAl, Jr\r\r" + ESC);
  EXPECT_EQ(saved.beeps(), 1);
  EXPECT_EQ(saved.file("class2"),
            savedClassOf({"S1", "S2", "S3", "S4", "S5", "S6", "Tom", "Al, Jr"}));
}

TEST(StudentAdd, AFullClassTakesNoMore) {
  // With 35 students one more fits. The limit is reported right after it, without waiting for
  // another entry.
  EditRig last("23S36\r", 35);
  EXPECT_EQ(last.text(20, 10, 48), "Class size limit reached. Hit any key to return.");
  EXPECT_EQ(last.beeps(), 1);
  EXPECT_EQ(last.text(12, 10, 22), "Adding student # : 36 ");

  // A class that is already full gets the message at once, and no prompt for student 37 is drawn.
  EditRig full("23", 36);
  EXPECT_EQ(full.text(20, 10, 48), "Class size limit reached. Hit any key to return.");
  EXPECT_EQ(full.text(12, 10, 10), std::string(10, ' '));
  EXPECT_EQ(full.beeps(), 1);

  EditRig back("23x", 36);
  EXPECT_EQ(back.text(7, 20, 15), "Editing class :");
}

TEST(StudentEdit, ChangesNamesByNumber) {
  // Slot 2, item 4, student 3.
  EditRig rig("243\r");
  EXPECT_EQ(rig.text(5, 10, 18), "# of students : 6 ");
  EXPECT_EQ(rig.text(6, 10, 14), "Edit a student");
  EXPECT_EQ(rig.text(8, 10, 39), "Select a student # from 1 - 6      [3 ]");
  EXPECT_EQ(rig.text(8, 45, 4), "[3 ]");
  EXPECT_EQ(rig.text(13, 10, 26), "Current Student name is:S3");
  EXPECT_EQ(rig.colourAt(13, 10), 7);
  EXPECT_EQ(rig.colourAt(13, 34), 15);
  // The name field is 25 wide and starts in column 34, so column 58 is its last. The colour there
  // shows that the whole field is painted, not just the two letters of S3.
  EXPECT_EQ(rig.colourAt(13, 58), 15);
  EXPECT_EQ(rig.text(15, 10, 50), "Change to (25 char's) :[" + std::string(25, ' ') + "]");
  EXPECT_EQ(rig.screen().cursorColumn, 34);

  // After a change both name fields are blanked and the cursor is back at the student number,
  // ready for the next one.
  EditRig changed("243\rCarla\r");
  EXPECT_EQ(changed.text(13, 34, 25), std::string(25, ' '));
  EXPECT_EQ(changed.text(15, 34, 25), std::string(25, ' '));
  EXPECT_EQ(changed.screen().cursorRow, 8);
  EXPECT_EQ(changed.screen().cursorColumn, 46);

  // Student 4 needs two tries, as the asterisks are refused. Of the two ESCs, one closes the
  // number field and the other the edit menu, which saves.
  EditRig saved("243\rCarla\r4\r*****\rDee\r" + ESC + ESC);
  EXPECT_EQ(saved.beeps(), 1);  // "*****" refused
  EXPECT_EQ(saved.file("class2"), savedClassOf({"S1", "S2", "Carla", "Dee", "S5", "S6"}));
}

TEST(StudentEdit, RefusedAndClosingNumbers) {
  // The class has 6 students, so 7 is out of range and the number is asked for again.
  EditRig outOfRange("247\r");
  EXPECT_EQ(outOfRange.beeps(), 1);
  EXPECT_EQ(outOfRange.screen().cursorColumn, 46);

  // Student 2 is deleted on one screen and then chosen for editing on another. The mark lives in
  // the shared record, so the second screen sees it before any save.
  EditRig deleted("252\ry" + ESC + "42\r");
  EXPECT_EQ(deleted.beeps(), 1);
  EXPECT_EQ(deleted.text(15, 10, 40), "Student already deleted                 ");

  // A number of zero closes the screen just as an empty entry or ESC does, without a beep.
  for (const std::string& answer : {std::string("00\r"), std::string("\r"), ESC}) {
    EditRig back("24" + answer);
    EXPECT_EQ(back.text(7, 20, 15), "Editing class :") << answer;
  }
  // ESC in the name field goes straight back to the edit menu, not to the student number.
  EditRig escapedName("243\rCar" + ESC);
  EXPECT_EQ(escapedName.text(7, 20, 15), "Editing class :");

  // Without students the range reads 1 - 0, and even number 1 is refused.
  EditRig empty("241\r", 0);
  EXPECT_EQ(empty.text(8, 10, 30), "Select a student # from 1 - 0 ");
  EXPECT_EQ(empty.beeps(), 1);
}

TEST(StudentDelete, MarksStudentsAndTheSaveClosesTheGaps) {
  EditRig rig("252\r");
  EXPECT_EQ(rig.text(5, 10, 18), "# of Students : 6 ");
  EXPECT_EQ(rig.text(6, 10, 17), "Delete a Student ");
  EXPECT_EQ(rig.text(13, 10, 26), "Current Student name is:S2");
  EXPECT_EQ(rig.text(14, 10, 39), "Delete this student ( Y/N ) ?          ");
  EXPECT_TRUE(rig.screen().cursorVisible);
  EXPECT_EQ(rig.screen().cursorRow, 14);
  EXPECT_EQ(rig.screen().cursorColumn, 41);

  // The question takes just a few keys: q beeps and leaves it open, and n then answers it.
  EditRig answered("252\rqn");  // q only beeps
  EXPECT_EQ(answered.beeps(), 1);
  // The N answer is erased as the next number is asked for.
  EXPECT_EQ(answered.text(14, 41, 1), " ");
  EXPECT_EQ(answered.text(13, 34, 25), std::string(25, ' '));

  // Deleting the same student twice is refused, so the question is not asked again.
  EditRig again("252\ry2\r");
  EXPECT_EQ(again.beeps(), 1);
  EXPECT_EQ(again.text(14, 10, 33), "Student already deleted          ");

  // Students 2 and 5 are deleted and 3 is spared, which leaves S1, S3, S4 and S6. The script mixes
  // y, Y and N because both cases are accepted.
  EditRig saved("252\ry5\rY3\rN" + ESC + ESC);
  EXPECT_EQ(saved.file("class2"), savedClassOf({"S1", "S3", "S4", "S6"}));
}

TEST(StudentDelete, TheLastStudentEndsTheScreen) {
  // Both students are marked now. The screen ends by itself, although the record keeps its two
  // positions until the save.
  EditRig rig("251\ry2\rY", 2);
  EXPECT_EQ(rig.text(20, 10, 45), "There are no students. Hit any key to return.");
  EXPECT_EQ(rig.beeps(), 1);

  // The x answers the message, and ESC then leaves the edit menu, which saves a class with the
  // count 0.
  EditRig saved("251\ry2\rYx" + ESC, 2);
  EXPECT_EQ(saved.file("class2"), savedClassOf({}));

  EditRig empty("25", 0);
  EXPECT_EQ(empty.text(20, 10, 45), "There are no students. Hit any key to return.");
  EXPECT_EQ(empty.text(8, 10, 6), std::string(6, ' '));
}

TEST(StudentDelete, EscapeOrEnterAtTheQuestionGoesBack) {
  for (const std::string& key : {ESC, std::string("\r")}) {
    // The single ESC after the key must leave the edit menu and save. If the key led back to the
    // student number, that ESC would be spent there and the file would keep the creation layout.
    EditRig rig("252\r" + key + ESC);
    EXPECT_EQ(rig.file("class2"), savedClassOf({"S1", "S2", "S3", "S4", "S5", "S6"}));
  }
}

TEST(ClassEdit, ADamagedClassFileIsReportedAndNotSaved) {
  TestRig rig;
  // The count of 37 is one above the limit of 36, so the load fails before the edit menu opens.
  rig.disk.put("class2", fileOf({"\"Science\",\"GRADES\",\"\",\"\",100,0,0", "37"}));
  rig.type("2");
  rig.run(ScreenId::ClassList);
  EXPECT_EQ(rig.text(25, 1, 12), " File class2");
  EXPECT_EQ(rig.file("class2"), fileOf({"\"Science\",\"GRADES\",\"\",\"\",100,0,0", "37"}));
}

}  // namespace
}  // namespace mrv
