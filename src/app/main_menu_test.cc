/*
 * Runs the main menu on a test terminal and disk, then checks the cells, beeps, file reads and way
 * of ending that are left behind. The disk and the keys are set up first, since run comes back
 * only when the keys run out or the program ends. Screen positions count from 1, row before
 * column.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

// One record of seven fields, then 28 comments of one record each. The comma in the school's name
// shows that a quoted comma does not split a field.
const std::string SETTINGS = fileOf({
    "\"Hill School, East\",\"Ms Grey\",\"t1\",\"t2\",\"t3\",\"1993-94\",\"555-1234\"",
    "\"c1\"", "\"c2\"", "\"c3\"", "\"c4\"", "\"c5\"", "\"c6\"", "\"c7\"", "\"c8\"", "\"c9\"",
    "\"c10\"", "\"c11\"", "\"c12\"", "\"c13\"", "\"c14\"", "\"c15\"", "\"c16\"", "\"c17\"",
    "\"c18\"", "\"c19\"", "\"c20\"", "\"c21\"", "\"c22\"", "\"c23\"", "\"c24\"", "\"c25\"",
    "\"c26\"", "\"c27\"", "\"c28\""});

TEST(MainMenu, ShowsTheSettingsOfTheFileInTheHeader) {
  TestRig rig;
  rig.disk.put("mrv3.dat", SETTINGS);
  // A value the file does not hold, so Ms Grey can only appear if loading overwrites the state.
  rig.program.state.settings.teacherName = "from a report set";
  rig.run(ScreenId::MainMenu);
  EXPECT_EQ(rig.text(1, 1, 7), "Ms Grey");
  EXPECT_EQ(rig.text(1, 27, 17), "Hill School, East");
  EXPECT_EQ(rig.text(1, 58, 7), "1993-94");
  EXPECT_EQ(rig.text(1, 69, 10), "Jan 5,1994");
  EXPECT_EQ(rig.program.state.settings.comments[28], "c28");
  EXPECT_EQ(rig.program.state.settings.telephone, "555-1234");
}

TEST(MainMenu, Layout) {
  TestRig rig;
  rig.run(ScreenId::MainMenu);
  const char* const items[] = {"1. Run Initial Set Up Procedure", "2. Create/Edit Class Information",
                               "3. Create Progress Reports", "4. Print Progress Reports",
                               "5. Delete Class Information/Progress Reports"};
  // Item n stands on row 10 + n, which is why item 9 is looked for on row 19. The number starts at
  // column 23 and the words three columns on, at 26, in another colour.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rig.text(11 + i, 23, static_cast<int>(std::string(items[i]).size())), items[i]);
    EXPECT_EQ(rig.colourAt(11 + i, 23), 15);
    EXPECT_EQ(rig.colourAt(11 + i, 26), 7);
  }
  EXPECT_EQ(rig.text(19, 23, 19), "9. End This Program");
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(9, 20, 20), "Would you like to ..");
  EXPECT_EQ(rig.colourAt(9, 20), 15);
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  EXPECT_EQ(rig.colourAt(22, 25), 7);
  const ScreenBuffer& shown = rig.terminal.lastShown();
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 22);
  // "Choice" and a space fill columns 25 to 31, so input starts at 32.
  EXPECT_EQ(shown.cursorColumn, 32);
}

TEST(MainMenu, RefusesOtherKeysWithABeepAndNoReload) {
  TestRig rig;
  for (Key key : {Key("0"), Key("6"), Key("7"), Key("8"), keys::ESCAPE, keys::ENTER, Key("a"),
                  keys::F10})
    rig.press(key);
  rig.run(ScreenId::MainMenu);
  EXPECT_EQ(rig.beeps(), 8);
  // One read for eight refused keys: the wait for a key goes on inside the menu, without entering
  // it again.
  EXPECT_EQ(rig.disk.reads, 1);
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
}

TEST(MainMenu, NineEndsTheProgramOnAClearedScreen) {
  TestRig rig;
  rig.type("9");
  EXPECT_EQ(rig.run(ScreenId::MainMenu), TestRig::Ended::ProgramEnded);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.row(row), std::string(80, ' '));
}

TEST(MainMenu, AMissingSettingsFileStopsTheProgram) {
  TestRig rig;
  rig.disk.remove("mrv3.dat");
  EXPECT_EQ(rig.run(ScreenId::MainMenu), TestRig::Ended::ProgramStopped);
  EXPECT_EQ(rig.exitStatus, 1);
  EXPECT_EQ(rig.row(1).substr(0, 62),
            "You are missing a necessary file. Please check disk and manual");
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(rig.row(row), std::string(80, ' '));
  EXPECT_EQ(rig.beeps(), 1);
}

TEST(MainMenu, ADamagedSettingsFileEndsTheProgramNamingIt) {
  TestRig rig;
  rig.disk.put("mrv3.dat", fileOf({"\"school\",\"teacher\""}));
  EXPECT_EQ(rig.run(ScreenId::MainMenu), TestRig::Ended::ProgramStopped);
  EXPECT_EQ(rig.exitStatus, 1);
  EXPECT_NE(rig.stopMessage.find("mrv3.dat"), std::string::npos);
  EXPECT_NE(rig.row(1).find("mrv3.dat"), std::string::npos);
  // Stopping must not rewrite the file: its one short record is still there.
  EXPECT_EQ(rig.file("mrv3.dat"), fileOf({"\"school\",\"teacher\""}));
}

TEST(MainMenu, ReadsASettingsFileSpelledInCapitals) {
  TestRig rig;
  // Without this the rig's own lower-case file would still be there to be read.
  rig.disk.remove("mrv3.dat");
  rig.disk.put("MRV3.DAT", SETTINGS);
  rig.run(ScreenId::MainMenu);
  EXPECT_EQ(rig.text(1, 1, 7), "Ms Grey");
}

}  // namespace
}  // namespace mrv
