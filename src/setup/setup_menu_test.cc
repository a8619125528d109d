/*
 * Drives the set-up menu through scripted keys and then checks the screen, the beeps and the
 * settings file. Each test builds its own rig, whose disk already holds a settings file, queues
 * the keys and only then runs the program, since a run takes its input from that queue. The tests
 * cover the layout, the saving on the way out, and edits that stay in memory until then.
 */
#include "setup/setup_menu.h"

#include <gtest/gtest.h>

#include "records/settings_file.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

std::vector<std::string> commentLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 28; ++i) lines.push_back("\"c" + std::to_string(i) + "\"");
  return lines;
}

// Gives a file of 29 lines: the given first line, then the 28 quoted comments "c1" to "c28".
std::string settingsFile(const std::string& firstLine) {
  std::vector<std::string> lines{firstLine};
  for (const std::string& line : commentLines()) lines.push_back(line);
  return fileOf(lines);
}

// The school stands before the teacher here, although the menu offers the teacher first.
const std::string FIRST_LINE =
    "\"Hill School\",\"Ms Grey\",\"t1\",\"t2\",\"t3\",\"1993-94\",\"555-1234\"";

// Enters the set-up menu from the main menu, as the user does, so that the
// settings are those of the file.
struct SetupRig : TestRig {
  SetupRig() { disk.put("mrv3.dat", settingsFile(FIRST_LINE)); }
  void runFromMainMenu(const std::string& keysAfterChoice) {
    // The leading 1 picks the set-up menu in the main menu; the keys after it go to the set-up
    // screens.
    type("1" + keysAfterChoice);
    run(ScreenId::MainMenu);
  }
};

TEST(SetupMenu, Layout) {
  SetupRig rig;
  rig.runFromMainMenu("");
  EXPECT_EQ(rig.text(1, 1, 7), "Ms Grey");
  EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(9, 20, 19), "Would you like to..");
  EXPECT_EQ(rig.colourAt(9, 20), 15);
  const std::vector<std::pair<int, std::string>> items = {
      {11, "1. Enter/Edit Teacher"},           {12, "2. Enter/Edit Schoolname"},
      {13, "3. Enter/Edit Academic Year"},     {14, "4. Enter/Edit Progress Comments"},
      {15, "5. Enter/Edit Text Lines"},        {16, "6. Enter/Edit Telephone Number"},
      {17, "7. Printer"},                      {19, "9. Return to Main Menu"}};
  // An item's row is 10 plus its number, so 9 stands on row 19 and row 18 is left out. 22 blanks
  // put the number in column 23 and, after the point and a blank, the label in column 26.
  for (const auto& [row, text] : items) {
    EXPECT_EQ(rig.row(row), std::string(22, ' ') + text + std::string(58 - text.size(), ' '));
    EXPECT_EQ(rig.colourAt(row, 23), 15);
    EXPECT_EQ(rig.colourAt(row, 26), 7);
  }
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  const ScreenBuffer& shown = rig.terminal.lastShown();
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 22);
  EXPECT_EQ(shown.cursorColumn, 32);
}

TEST(SetupMenu, RefusesOtherKeysWithABeepAndWritesNothing) {
  SetupRig rig;
  for (Key key : {Key("0"), Key("7"), Key("8"), Key("a"), keys::F1, keys::BACKSPACE})
    rig.press(key);
  int writesBefore = rig.disk.writes;
  rig.runFromMainMenu("");
  EXPECT_EQ(rig.beeps(), 6);
  EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
  EXPECT_EQ(rig.disk.writes, writesBefore);
}

TEST(SetupMenu, EveryWayOutSavesAndTheMainMenuFollows) {
  // A new rig for each key keeps the write counts and the screens of the three exits apart.
  for (Key leave : {Key("9"), keys::ESCAPE, keys::ENTER}) {
    SetupRig rig;
    // An unchanged file is rewritten with the same bytes.
    rig.disk.put("mrv3.dat", settingsFile(FIRST_LINE));
    rig.type("1");
    rig.press(leave);
    int writesBefore = rig.disk.writes;
    rig.run(ScreenId::MainMenu);
    // The bytes are the same before and after, so only the write count proves that a save took
    // place.
    EXPECT_EQ(rig.disk.writes, writesBefore + 1);
    EXPECT_EQ(rig.file("mrv3.dat"), settingsFile(FIRST_LINE));
    EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  }
}

TEST(SetupMenu, ChangesReachTheFileOnlyOnLeavingAndLoadBack) {
  SetupRig rig;
  // Teacher with a comma, then school, year and telephone; 9 leaves.
  rig.runFromMainMenu("1Grey, Anna\r2North School, West\r31994-95\r6(555) 123-4567\r");
  EXPECT_EQ(rig.text(1, 1, 10), "Grey, Anna");
  EXPECT_EQ(rig.text(1, 27, 18), "North School, West");
  EXPECT_EQ(rig.text(1, 58, 7), "1994-95");
  // The top row already shows the new values while the file still holds the old ones.
  EXPECT_EQ(rig.file("mrv3.dat"), settingsFile(FIRST_LINE));

  rig.type("9");
  // Starts in the set-up menu itself, with the edited record still in memory, so 9 is its first
  // key.
  rig.run(ScreenId::SetupMenu);
  EXPECT_EQ(rig.file("mrv3.dat"),
            settingsFile("\"North School, West\",\"Grey, Anna\",\"t1\",\"t2\",\"t3\",\"1994-95\","
                         "\"(555) 123-4567\""));
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  EXPECT_EQ(rig.text(1, 1, 10), "Grey, Anna");
  // A fresh record can have these values only from the file, which also shows that a comma inside
  // quotes does not split a field.
  SettingsRecord loaded;
  loadSettings(rig.files, loaded);
  EXPECT_EQ(loaded.schoolName, "North School, West");
  EXPECT_EQ(loaded.telephone, "(555) 123-4567");
}

}  // namespace
}  // namespace mrv
