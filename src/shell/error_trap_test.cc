/*
 * Runs the error trap on a scripted terminal, first by itself and then beneath saving, reading and
 * printing in a whole test rig. Keys are queued before the failing call, because the trap waits
 * for one in the middle of it. Afterwards lastShown() holds what the user saw at that wait, while
 * the console's own screen holds what the trap left behind. The damaged class file at the end goes
 * through the screen loop instead, which must lead back to the main menu.
 */
#include "shell/error_trap.h"

#include <gtest/gtest.h>

#include "records/settings_file.h"
#include "shell/program_stop.h"
#include "shell/screen_loop.h"
#include "testing/scripted_terminal.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

struct TrapCase {
  int error;
  std::string message;  // "" for an error outside the groups
};

// Error 57 is in both groups and must show the disk message. Error 5 is in neither: it shows no
// words, but still beeps, waits for a key and blanks the row.
TEST(ErrorTrap, ShowsTheGroupsMessageWaitsAndBlanksColumns1To75) {
  const TrapCase cases[] = {
      {24, PRINTER_MESSAGE}, {25, PRINTER_MESSAGE}, {27, PRINTER_MESSAGE},
      {68, PRINTER_MESSAGE}, {57, DISK_MESSAGE},    {61, DISK_MESSAGE},
      {67, DISK_MESSAGE},    {70, DISK_MESSAGE},    {71, DISK_MESSAGE},
      {72, DISK_MESSAGE},    {5, ""},
  };
  for (const TrapCase& c : cases) {
    ScriptedTerminal terminal;
    Console console(terminal);
    ErrorTrap trap(console);
    // These five letters fill columns 76 to 80, just past the part that the trap blanks, so they
    // must outlive it.
    console.moveCursor(25, 76);
    console.write("abcde");
    // Set after the letters are written, so that the message alone can bring colour 12 to row 25.
    console.setColour(12);
    console.moveCursor(4, 9);
    terminal.type("x");
    trap.handle(c.error);
    const ScreenBuffer& seen = terminal.lastShown();
    std::string expected = c.message.empty() ? std::string(75, ' ') : c.message;
    // The messages are shorter than 75 characters; the rest of the part compared must be blank.
    expected.resize(75, ' ');
    EXPECT_EQ(seen.textAt(25, 1, 75), expected) << c.error;
    if (!c.message.empty()) {
      EXPECT_EQ(seen.at(25, 1).colour, 12) << "the current colour";
    }
    EXPECT_EQ(terminal.beeps(), 1);
    EXPECT_EQ(console.screen().textAt(25, 1, 80), std::string(75, ' ') + "abcde") << c.error;
    EXPECT_EQ(console.colour(), 12);
    EXPECT_EQ(console.screen().cursorRow, 4);
    EXPECT_EQ(console.screen().cursorColumn, 9);
  }
  // The leading blanks, seven and eight of them, belong to the messages and place them on the row.
  EXPECT_EQ(DISK_MESSAGE.substr(0, 8), "       P");
  EXPECT_EQ(PRINTER_MESSAGE.substr(0, 9), "        P");
}

// Only a printer message can be answered by giving up; a disk fault is
// tried again whatever the key, since the data being saved must not be lost.
TEST(ErrorTrap, EscapeGivesUpAtAPrinterMessageOnly) {
  struct Case {
    int error;
    Key key;
    bool triesAgain;
  } cases[] = {
      {errors::DEVICE_UNAVAILABLE, keys::ESCAPE, false},
      {errors::OUT_OF_PAPER, keys::ESCAPE, false},
      {errors::DEVICE_UNAVAILABLE, "k", true},
      {errors::DEVICE_UNAVAILABLE, keys::ENTER, true},
      {errors::DISK_FULL, keys::ESCAPE, true},
      {errors::DEVICE_IO, keys::ESCAPE, true},  // shows the disk message
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal;
    Console console(terminal);
    ErrorTrap trap(console);
    terminal.press(c.key);
    // The result is whether to try again, so false means given up. An empty reason leaves row 24
    // alone.
    EXPECT_EQ(trap.handleOrGiveUp(c.error, ""), c.triesAgain) << c.error;
    EXPECT_EQ(console.screen().textAt(25, 1, 75), std::string(75, ' ')) << c.error;
  }
}

// The device's reason stands on row 24, cut to the row, while the message
// waits; then the row is as it was, colours included.
TEST(ErrorTrap, TheDevicesReasonIsShownOnRow24AndTakenAwayAfterTheKey) {
  ScriptedTerminal terminal;
  Console console(terminal);
  ErrorTrap trap(console);
  console.setColour(12);
  console.moveCursor(24, 25);
  console.write("Class is unassigned");
  // The current colour now differs from that of the text on row 24, so restoring the cells and
  // restoring the console's colour are checked apart.
  console.setColour(7);
  const ScreenBuffer before = console.screen();
  // This comes to 92 characters, 52 before the x's, so the row has room for 28 of the 40.
  const std::string reason = "Destination \"Office\" is not accepting jobs. \u00abr\u00e9ason\u00bb" + std::string(40, 'x');
  terminal.type("k");
  EXPECT_TRUE(trap.handleOrGiveUp(errors::DEVICE_UNAVAILABLE, reason));
  const std::string shown = terminal.lastShown().rowText(24);
  // The two quotation marks and the accented letter take two bytes each in UTF-8, yet each must
  // become a single '?'.
  EXPECT_EQ(shown, ("Destination \"Office\" is not accepting jobs. ?r?ason?" + std::string(40, 'x')).substr(0, 80));
  EXPECT_EQ(terminal.lastShown().textAt(25, 1, 59), PRINTER_MESSAGE);
  for (int column = 1; column <= 80; ++column)
    EXPECT_EQ(console.screen().at(24, column), before.at(24, column)) << column;
  EXPECT_EQ(console.colour(), 7);
}

TEST(ErrorTrap, AMissingFileClearsTheScreenAndStops) {
  ScriptedTerminal terminal;
  Console console(terminal);
  ErrorTrap trap(console);
  console.write("something");
  // No key is queued: this stop must not wait for one.
  EXPECT_THROW(trap.handle(errors::FILE_NOT_FOUND), ProgramStop);
  EXPECT_EQ(console.screen().rowText(1).substr(0, 62), MISSING_FILE_MESSAGE);
  // With no wait for a key to show the screen, the trap has to refresh it before it throws.
  EXPECT_EQ(terminal.lastShown().rowText(1).substr(0, 62), MISSING_FILE_MESSAGE);
}

TEST(ErrorTrap, AFailedSaveIsWrittenAgainAfterAKey) {
  TestRig rig;
  rig.program.state.settings.schoolName = "Hill, East";
  // Two failures take two keys and two beeps; the third try succeeds.
  rig.disk.failNextWrites(errors::DISK_FULL, 2);
  rig.type("ab");
  saveSettings(rig.files, rig.program.state.settings);
  EXPECT_EQ(rig.beeps(), 2);
  EXPECT_EQ(rig.terminal.keysLeft(), 0u);
  EXPECT_EQ(rig.terminal.lastShown().textAt(25, 1, 55), DISK_MESSAGE);
  EXPECT_EQ(rig.row(25), std::string(80, ' '));
  SettingsRecord loaded;
  loadSettings(rig.files, loaded);
  // The comma inside the name must come back as part of the text, not as the end of a field.
  EXPECT_EQ(loaded.schoolName, "Hill, East");
}

TEST(ErrorTrap, AFailedReadIsTriedAgain) {
  TestRig rig;
  rig.disk.failNextReads(errors::DISK_NOT_READY);
  // The only key goes to the trap, so the menu is drawn by the read that was tried again.
  rig.type("k");
  rig.run(ScreenId::MainMenu);
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  EXPECT_EQ(rig.terminal.keysLeft(), 0u);
}

TEST(ErrorTrap, AFailedPrintedLineIsSentAgainOnceOnly) {
  TestRig rig;
  rig.printerPort.failWhereSent("first", errors::OUT_OF_PAPER);
  rig.type(" ");
  rig.printer.printLine("first");
  rig.printer.printLine("second");
  // The line that failed stands there once, neither lost nor doubled, and ahead of the next one.
  EXPECT_EQ(rig.printerPort.output, "first\nsecond\n");
  EXPECT_EQ(rig.terminal.lastShown().textAt(25, 1, 59), PRINTER_MESSAGE);
}

// A screen that reads a class file whose count runs past its names.
ScreenId readDamagedClass(Program& program) {
  // Reads in the order of the damaged file's first line: four texts, then three numbers. The count
  // and the names follow.
  RecordReader reader = program.files.openForReading("class2");
  for (int i = 0; i < 4; ++i) reader.readString();
  for (int i = 0; i < 3; ++i) reader.readNumber();
  int count = reader.readCount(36);
  for (int i = 0; i < count; ++i) reader.readString();
  return ScreenId::End;
}

// The screen given up part-way leaves no working values of its own behind.
TEST(DamagedFile, IsNamedOnRow25AndLeadsBackToTheMainMenuWritingNothing) {
  struct HalfDoneWork {
    bool busy = false;
  };
  // The count 3 promises more names than the single one that follows, 37 is above the 36 that the
  // reader allows, and x is no number.
  for (const char* count : {"3", "37", "x"}) {
    TestRig rig;
    rig.program.work.get<HalfDoneWork>().busy = true;
    std::string damaged = fileOf({"\"Math\",\"GRADES\",\"\",\"\",100,0,0", count, "\"Ann\""});
    rig.disk.put("class2", damaged);
    // Taken after the damaged file is put in place, so that a difference can only come from the
    // run.
    int writesBefore = rig.disk.writes;
    rig.type("k");
    // The main menu here only waits, so the screen stays as the trap left it.
    const ScreenTable table = makeScreenTable({
        {ScreenId::ClassMenu, readDamagedClass},
        {ScreenId::MainMenu, [](Program& p) { p.console.readKey(); return ScreenId::End; }}});
    // The one key answers the message, so the main menu finds none left and the script ends there.
    // Had the menu received that key, it would have returned End and nothing would be thrown.
    EXPECT_THROW(runScreens(rig.program, table, ScreenId::ClassMenu), ScriptEnded);
    const std::string message = damagedFileMessage("class2");
    EXPECT_EQ(rig.text(25, 1, static_cast<int>(message.size())), message) << count;
    EXPECT_LE(message.size(), 80u);
    EXPECT_EQ(rig.beeps(), 1);
    EXPECT_EQ(rig.terminal.keysLeft(), 0u);
    EXPECT_EQ(rig.disk.writes, writesBefore);
    EXPECT_EQ(rig.file("class2"), damaged);
    EXPECT_FALSE(rig.program.work.get<HalfDoneWork>().busy);
  }
}

}  // namespace
}  // namespace mrv
