#include "shell/console/console.h"

#include <gtest/gtest.h>

#include "print_destinations/printer.h"
#include "testing/capture_printer.h"
#include "testing/scripted_terminal.h"

namespace mrv {
namespace {

TEST(Console, TabToWritesBlanksOrStartsTheNextRow) {
  ScriptedTerminal terminal;
  Console console(terminal);
  console.setColour(15);
  console.write("abc");
  console.tabTo(6);
  console.write("d");
  EXPECT_EQ(console.screen().textAt(1, 1, 6), "abc  d");
  console.tabTo(3);  // already beyond: a line end first
  console.write("e");
  EXPECT_EQ(console.screen().textAt(2, 1, 3), "  e");
  EXPECT_EQ(console.screen().at(2, 1).colour, 15);
}

// An over-long text from a damaged file must not cover the rows below.
TEST(Console, TextPastColumn80IsDroppedAndOnlyALineEndStartsTheNextRow) {
  ScriptedTerminal terminal;
  Console console(terminal);
  console.moveCursor(24, 79);
  console.write("xyz");
  console.write("w");
  EXPECT_EQ(console.screen().textAt(24, 79, 2), "xy");
  EXPECT_EQ(console.screen().rowText(25), std::string(80, ' '));
  console.writeLine("");
  console.write("v");
  EXPECT_EQ(console.screen().at(25, 1).character, 'v');
  console.writeLine("");  // the bottom row does not scroll
  console.write("u");
  EXPECT_EQ(console.screen().at(25, 1).character, 'u');
  EXPECT_EQ(console.screen().at(24, 79).character, 'x');
}

TEST(Console, SetColourKeepsBlinkAndReverse) {
  ScriptedTerminal terminal;
  Console console(terminal);
  console.setColour(28);
  console.write("W");
  console.setColour(0, 7);
  console.write("R");
  EXPECT_EQ(console.screen().at(1, 1).colour, 28);
  EXPECT_EQ(console.screen().at(1, 2).colour, 0);
  EXPECT_EQ(console.screen().at(1, 2).background, 7);
}

// The back end may then clear the terminal instead of changing it cell by
// cell; it must hear of every clear before the next show.
TEST(Console, TellsTheBackEndOfEveryClearBeforeTheNextShow) {
  struct Spy : ScriptedTerminal {
    std::string events;
    void show(const ScreenBuffer& screen) override {
      events += 's';
      ScriptedTerminal::show(screen);
    }
    void screenCleared() override { events += 'c'; }
  } terminal;
  Console console(terminal);
  console.setTextMode();
  console.write("a");
  console.refresh();
  console.write("b");
  console.refresh();
  console.clearScreen();
  console.write("c");
  console.refresh();
  EXPECT_EQ(terminal.events, "csscs");
}

TEST(Console, F10IsHeldBackOnlyWhileArmedAndOtherKeysWait) {
  ScriptedTerminal terminal;
  Console console(terminal);
  terminal.pressWhilePrinting("a");
  EXPECT_FALSE(console.cancelRequested());  // not armed: nothing is looked at
  console.armCancelKey();
  terminal.pressWhilePrinting(keys::F10);
  EXPECT_TRUE(console.cancelRequested());
  console.disarmCancelKey();
  EXPECT_FALSE(console.cancelRequested());
  terminal.press("b");
  EXPECT_EQ(console.readKey(), "a");  // typed during printing, kept in order
  EXPECT_EQ(console.readKey(), "b");
  terminal.press(keys::F10);
  EXPECT_EQ(console.readKey(), keys::F10);
}

struct NoErrors : ErrorHandler {
  void handle(int) override { FAIL(); }
};

// The notice covers row 25 of the next screen that waits, in normal
// colours, for that one key; the screen's own row 25 and cursor come back.
TEST(Console, NoticeShowsOnRow25UntilTheNextKeyOnly) {
  ScriptedTerminal terminal;
  Console console(terminal);
  console.showNoticeUntilKey("Added 1 page to printout.txt");
  console.clearScreen();  // the screen that follows draws itself
  console.setColour(14);
  console.moveCursor(25, 1);
  console.write("old bottom row");
  console.moveCursor(3, 4);
  terminal.type("ab");
  console.readKey();
  const ScreenBuffer& shown = terminal.lastShown();
  EXPECT_EQ(shown.rowText(25), "Added 1 page to printout.txt" + std::string(52, ' '));
  EXPECT_EQ(shown.at(25, 1).colour, 7);
  EXPECT_EQ(shown.cursorRow, 3);
  EXPECT_EQ(shown.cursorColumn, 4);
  console.readKey();
  EXPECT_EQ(terminal.lastShown().textAt(25, 1, 14), "old bottom row");
  EXPECT_EQ(terminal.lastShown().at(25, 1).colour, 14);
  EXPECT_EQ(console.colour(), 14);
}

// A back end that takes only the changed cells (as the real terminal
// does) must end up with the very screen the program drew, the notice's
// overlay and the row restored after it included.
TEST(Console, ABackEndTakingOnlyTheChangesSeesEveryScreenWhole) {
  struct Follower : ScriptedTerminal {
    ScreenBuffer followed;
    int mismatches = 0;
    void show(const ScreenBuffer& screen) override {
      followed.takeChanges(screen);
      for (int row = 1; row <= SCREEN_ROWS; ++row)
        mismatches += followed.rowText(row) != screen.rowText(row) ||
                      followed.at(row, 1).colour != screen.at(row, 1).colour;
      ScriptedTerminal::show(screen);
    }
  } terminal;
  Console console(terminal);
  console.setTextMode();
  console.moveCursor(25, 1);
  console.setColour(14);
  console.write("bottom row");
  terminal.type("abcd");
  console.readKey();
  console.showNoticeUntilKey("Added 1 page to printout.txt");
  console.readKey();  // the notice over row 25
  console.readKey();  // row 25 as drawn again
  EXPECT_EQ(terminal.followed.textAt(25, 1, 11), "bottom row ");
  EXPECT_EQ(terminal.followed.at(25, 1).colour, 14);
  console.clearScreen();
  console.moveCursor(25, 1);
  console.write("bottom");
  console.readKey();
  EXPECT_EQ(terminal.followed.rowText(25), "bottom" + std::string(74, ' '));
  EXPECT_EQ(terminal.mismatches, 0);
}

TEST(Printer, TabsLinesAndFormFeeds) {
  CapturePrinter port;
  NoErrors errors;
  Printer printer(port, errors);
  printer.printText("ab");
  printer.printTab(5);
  printer.printText("c");
  printer.printTab(3);
  printer.printLine("d");
  printer.printFormFeed();
  EXPECT_EQ(port.output, "ab  c\n  d\n\f");
}

TEST(Printer, TextGoesOutAsUtf8GlyphsSoNoControlByteReachesThePort) {
  CapturePrinter port;
  NoErrors errors;
  Printer printer(port, errors);
  printer.printText("Zo\x89 \x1b]0;X\x07");  // e-diaeresis, then a title escape
  printer.printTab(13);                        // columns count characters, not bytes
  printer.printLine("M\x81ller");
  EXPECT_EQ(port.output, "Zo\u00eb \u2190]0;X\u2022  M\u00fcller\n");
}

}  // namespace
}  // namespace mrv
