/*
 * Drives the printer screen with typed keys against a made-up offer, then checks the rows,
 * colours, cursor, beeps and the choices handed to the printer switch. Each test sets the offer or
 * the outcome first, types its keys and then runs from a given screen. A run comes back when it
 * has no more keys to read, which lets a test look at a screen that is still waiting. That is why
 * several tests use two rigs: one stops midway to read the screen, the other goes on to the end.
 */
#include "setup/printer_screen.h"

#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

using Kind = PrintDestination::Kind;

// Serves as the current destination, as the text file offered and as the result expected of key 2.
const PrintDestination TEXT_FILE{Kind::File, "/school/data/printout.txt"};

// Everything offered: PDF files, two queues (the second the default) and
// the text file, where pages go now.
struct PrinterRig : TestRig {
  // Tests change single fields afterwards, but before run(), as the screen copies the offer on
  // entry.
  PrinterRig() {
    PrinterOffer& offer = printerSwitch.offered;
    offer.current = TEXT_FILE;
    offer.textFile = TEXT_FILE;
    offer.pdfOffered = true;
    offer.pdfFolder = "/school/Documents/Merivane";
    offer.queues = {"Office", "Lab"};
    offer.defaultQueue = "Lab";
  }
  // The row without the blanks after its text.
  std::string shown(int r) const {
    const std::string text = row(r);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the result is an empty
    // string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

TEST(PrinterScreen, Layout) {
  PrinterRig rig;
  rig.program.state.settings.teacherName = "Ms Grey";
  rig.run(ScreenId::Printer);
  EXPECT_EQ(rig.text(1, 1, 7), "Ms Grey");
  EXPECT_EQ(rig.text(7, 20, 8), "Printer ");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  // Nineteen blanks put the label in column 20. It is 13 characters long, so the place starts in
  // column 33, where the colour changes from 7 to 15.
  EXPECT_EQ(rig.shown(9), std::string(19, ' ') + "Pages go to: the text file /school/data/printout.txt");
  EXPECT_EQ(rig.colourAt(9, 20), 7);
  EXPECT_EQ(rig.colourAt(9, 33), 15);
  const std::vector<std::pair<int, std::string>> items = {
      {11, "1. PDF files in a folder"},
      {12, "2. The text file printout.txt in the data folder"},
      {13, "3. Print queue Office"},
      {14, "4. Print queue Lab (default)"},
      {19, "9. Return to Set Up Menu"}};
  // The number stands in column 23 and the words start in column 26, so one colour check falls on
  // each.
  for (const auto& [r, text] : items) {
    EXPECT_EQ(rig.shown(r), std::string(22, ' ') + text);
    EXPECT_EQ(rig.colourAt(r, 23), 15);
    EXPECT_EQ(rig.colourAt(r, 26), 7);
  }
  // Row 10 is for the note about the command line, 15 to 18 for further queues, 20 for a problem,
  // and 23 and 24 for the folder field. None applies to this offer, so a stray write would show
  // here.
  for (int r : {10, 15, 16, 17, 18, 20, 21, 23, 24}) EXPECT_EQ(rig.shown(r), "") << r;
  // The word ends in column 30 and the cursor waits in 32, one blank further on.
  EXPECT_EQ(rig.text(22, 25, 11), "Choice     ");
  EXPECT_TRUE(rig.screen().cursorVisible);
  EXPECT_EQ(rig.screen().cursorRow, 22);
  EXPECT_EQ(rig.screen().cursorColumn, 32);
}

// What is missing is said on row 20, and its keys beep like any other.
TEST(PrinterScreen, WhatIsNotOfferedIsSaidAndItsKeysRefused) {
  struct Case {
    std::string why;
    bool pdf;
    std::vector<std::string> queues;
    std::vector<std::pair<int, std::string>> items;
    // Typed one after the other; each key has to give one beep and choose nothing.
    std::string refused;
  };
  // The first reason has 69 characters and fits the row. The second has 84: its heading of 30
  // stays, three dots follow, and the last 47 fill the 80 columns. The second case also types 1,
  // which must be refused when PDF files are not offered.
  const std::vector<Case> cases = {
      {"No print queues: the print system is not running or cannot be reached",
       true,
       {},
       {{11, "1. PDF files in a folder"}, {12, "2. The text file printout.txt in the data folder"}},
       "3"},
      {"No PDF files or print queues: /usr/lib/merivane/printing.so belongs to another build",
       false,
       {},
       {{11, "2. The text file printout.txt in the data folder"}},
       "13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    PrinterRig rig;
    rig.printerSwitch.offered.pdfOffered = c.pdf;
    rig.printerSwitch.offered.queues = c.queues;
    rig.printerSwitch.offered.problem = c.why;
    rig.type(c.refused);
    rig.run(ScreenId::Printer);
    for (const auto& [r, text] : c.items) EXPECT_EQ(rig.shown(r), std::string(22, ' ') + text);
    // The row after the last item, 13 in the first case and 12 in the second, must be blank.
    EXPECT_EQ(rig.shown(static_cast<int>(11 + c.items.size())), "");
    // Cut in its middle to the row, so that the reason's end still shows.
    const std::string line = c.why.size() <= 80 ? c.why : c.why.substr(0, 30) + "...";
    EXPECT_EQ(rig.shown(20).substr(0, line.size()), line);
    EXPECT_LE(rig.shown(20).size(), 80u);
    // The last 13 characters, "another build" in the second case, have to survive the cut.
    EXPECT_EQ(rig.shown(20).substr(rig.shown(20).size() - 13), c.why.substr(c.why.size() - 13));
    EXPECT_EQ(rig.beeps(), static_cast<int>(c.refused.size()));
    EXPECT_TRUE(rig.printerSwitch.chosen.empty());
  }
}

TEST(PrinterScreen, SixQueuesAreListedAndTheRestCounted) {
  const std::vector<std::string> queues = {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8"};
  PrinterRig rig;
  rig.printerSwitch.offered.queues = queues;
  rig.run(ScreenId::Printer);
  // Queue keys start at 3 and queue rows at 13, so the sixth queue has key 8 and row 18. Of the
  // eight offered, two are left to be counted.
  EXPECT_EQ(rig.shown(18), std::string(22, ' ') + "8. Print queue q6");
  EXPECT_EQ(rig.shown(20), std::string(19, ' ') + "2 more print queues: --printer lp:QUEUE");
  // Choosing leaves the screen, so the list is checked in one rig and the key in another.
  PrinterRig choosing;
  choosing.printerSwitch.offered.queues = queues;
  choosing.type("8");
  choosing.run(ScreenId::Printer);
  ASSERT_EQ(choosing.printerSwitch.chosen.size(), 1u);
  EXPECT_EQ(choosing.printerSwitch.chosen[0], (PrintDestination{Kind::Queue, "q6"}));
}

TEST(PrinterScreen, EachChoiceIsHandedOnAndNoticedOnTheSetUpMenu) {
  struct Case {
    std::string keys;
    PrintDestination chosen;
    std::string notice;
  };
  // What follows "1" goes into the folder field, up to Enter or Escape. In the third case byte
  // 0x81 is a u with two dots, kept as the two UTF-8 bytes c3 bc and shown as 0x81 again. The last
  // script is written in two pieces because a hex escape would take in the 4 as one more digit.
  const std::vector<Case> cases = {
      // Enter keeps the folder shown.
      {"1\r", {Kind::PdfFolder, "/school/Documents/Merivane"},
       "Pages now go to PDF files in /school/Documents/Merivane"},
      // Typed text replaces it, without the blanks around it.
      {"1 /tmp/Reports 6B \r", {Kind::PdfFolder, "/tmp/Reports 6B"},
       "Pages now go to PDF files in /tmp/Reports 6B"},
      // A letter of code page 437 is a letter of the folder's name.
      {"1/tmp/M\x81ller\r", {Kind::PdfFolder, "/tmp/M\xc3\xbcller"},
       "Pages now go to PDF files in /tmp/M\x81ller"},
      {"2", TEXT_FILE, "Pages now go to the text file /school/data/printout.txt"},
      {"3", {Kind::Queue, "Office"}, "Pages now go to the print queue Office"},
      {"4", {Kind::Queue, "Lab"}, "Pages now go to the print queue Lab"},
      // Escape in the folder field asks again.
      {"1\x1b" "4", {Kind::Queue, "Lab"}, "Pages now go to the print queue Lab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PrinterRig rig;
    rig.type(c.keys);
    rig.run(ScreenId::Printer);
    // Ends the test when nothing was chosen, since the next line reads the first element.
    ASSERT_EQ(rig.printerSwitch.chosen.size(), 1u);
    EXPECT_EQ(rig.printerSwitch.chosen[0], c.chosen);
    EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
    EXPECT_EQ(rig.shown(25), c.notice);
    EXPECT_EQ(rig.beeps(), 0);
  }
}

TEST(PrinterScreen, TheFolderFieldStartsWithTheFolderOffered) {
  PrinterRig rig;
  rig.type("1");
  rig.run(ScreenId::Printer);
  EXPECT_EQ(rig.shown(23), "Folder for PDF files (Enter keeps it, Escape goes back):");
  // The folder's 26 characters and 51 blanks fill the 77 columns between the brackets in columns 1
  // and 79.
  EXPECT_EQ(rig.row(24), "[/school/Documents/Merivane" + std::string(51, ' ') + "] ");
  EXPECT_EQ(rig.colourAt(24, 1), 7);
  EXPECT_EQ(rig.colourAt(24, 2), 14);
  EXPECT_EQ(rig.colourAt(24, 79), 7);
  EXPECT_EQ(rig.screen().cursorRow, 24);
  // Column 2 plus 26 characters: the cursor waits right after the text offered.
  EXPECT_EQ(rig.screen().cursorColumn, 28);
  EXPECT_TRUE(rig.printerSwitch.chosen.empty());
}

// A folder too long for the field shows its end, and Enter still keeps it
// whole; the first key typed replaces it.
TEST(PrinterScreen, ALongFolderIsShownCutAndKeptWhole) {
  // 8 + 80 + 9 makes 97 characters, more than the 77 of the field.
  const std::string longFolder = "/school/" + std::string(80, 'x') + "/Merivane";
  // The third script begins with Backspace, which must clear the whole text offered, as a first
  // letter does, and not just its last character.
  for (const auto& [keys, chosen] : std::vector<std::pair<std::string, std::string>>{
           {"1\r", longFolder}, {"1/srv/pdf\r", "/srv/pdf"}, {"1\b/srv/pdf\r", "/srv/pdf"}}) {
    SCOPED_TRACE(keys);
    PrinterRig rig;
    rig.printerSwitch.offered.pdfFolder = longFolder;
    // Types the "1" alone, so the run stops with the field open and its first contents can be
    // read.
    rig.type(keys.substr(0, 1));
    rig.run(ScreenId::Printer);
    const std::string field = rig.text(24, 2, 77);
    EXPECT_EQ(field.substr(0, 3), "...");
    EXPECT_EQ(field.substr(field.size() - 9), "/Merivane");

    PrinterRig choosing;
    choosing.printerSwitch.offered.pdfFolder = longFolder;
    choosing.type(keys);
    choosing.run(ScreenId::Printer);
    ASSERT_EQ(choosing.printerSwitch.chosen.size(), 1u);
    EXPECT_EQ(choosing.printerSwitch.chosen[0].place, chosen);
  }
}

TEST(PrinterScreen, EscapeEnterAndNineChooseNothing) {
  for (const std::string leave : {"\x1b", "\r", "9"}) {
    PrinterRig rig;
    rig.type(leave);
    rig.run(ScreenId::Printer);
    EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
    EXPECT_TRUE(rig.printerSwitch.chosen.empty());
    // Leaving without a choice must not put up a notice.
    EXPECT_EQ(rig.shown(25), "");
  }
}

TEST(PrinterScreen, ThePrinterOfTheCommandLineAndFaultsAreSaid) {
  struct Case {
    bool forThisRun;
    PrinterSwitch::Outcome outcome;
    std::string notice;
  };
  // Sets no destination, as none of the three notices names one.
  auto outcome = [](bool used, bool kept, const std::string& problem) {
    PrinterSwitch::Outcome told;
    told.used = used;
    told.kept = kept;
    told.problem = problem;
    return told;
  };
  const std::vector<Case> cases = {
      {true, outcome(false, true, ""),
       "Kept for the next start; this run prints as --printer says"},
      {false, outcome(true, false, "/c/merivane.conf cannot be written: the disk is full"),
       "Used for this run only: /c/merivane.conf cannot be written: the disk is full"},
      {false, outcome(false, false, "the printing module could not make its port"),
       "Not changed: the printing module could not make its port"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    PrinterRig rig;
    rig.printerSwitch.offered.chosenForThisRun = c.forThisRun;
    rig.printerSwitch.outcome = c.outcome;
    // A queue key chooses at once, with no folder field in between.
    rig.type("3");
    rig.run(ScreenId::Printer);
    EXPECT_EQ(rig.shown(25), c.notice);
  }
  // No key is typed here, so row 10 is read while the screen waits for a choice.
  PrinterRig rig;
  rig.printerSwitch.offered.chosenForThisRun = true;
  rig.run(ScreenId::Printer);
  EXPECT_EQ(rig.shown(10),
            std::string(19, ' ') + "--printer wins for this run; a choice is kept for next start");
}

TEST(PrinterScreen, SetUpItemSevenLeadsHereAndBack) {
  PrinterRig rig;
  rig.type("7\x1b");
  rig.run(ScreenId::SetupMenu);
  EXPECT_EQ(rig.text(7, 20, 24), "Initial Set Up Procedure");
  EXPECT_EQ(rig.beeps(), 0);
  // The first run ends on the menu where it began, so a second one stops after the 7 and reads the
  // title of the screen it reached.
  PrinterRig atPrinter;
  atPrinter.type("7");
  atPrinter.run(ScreenId::SetupMenu);
  EXPECT_EQ(atPrinter.text(7, 20, 8), "Printer ");
}

}  // namespace
}  // namespace mrv
