/*
 * Drives the print screens with typed keys and checks what they show and what reaches a captured
 * printer port. A test puts a class on the rig's disk, queues keys and runs from a given screen
 * until the script runs out. The program state stays in the rig, so more keys can be queued and
 * the run taken up again at the screen where it stopped. F10 presses and printer faults are tied
 * to the output sent so far, so they strike at a known point. The PrintNotice tests cover the
 * notice saying where the pages went.
 */
#include <gtest/gtest.h>

#include "report_printing/print_work.h"
#include "report_printing/quick_report.h"
#include "records/settings_file.h"
#include "reports/report_work.h"
#include "shell/error_trap.h"
#include "testing/print_test_fixture.h"

namespace mrv {
namespace {

// Students count from 1, so "Student 3" is also number 3 in the list. Those named in
// `withoutReport` get status "R": classOf(5, {2}) gives five students, of whom the second has no
// report.
FixtureSet classOf(int students, std::vector<int> withoutReport = {}) {
  FixtureSet set;
  for (int i = 1; i <= students; ++i) {
    FixtureStudent s{.name = "Student " + std::to_string(i), .grades = {{"90"}}};
    for (int r : withoutReport)
      if (r == i) s.status = "R";
    set.students.push_back(s);
  }
  return set;
}

// Science 7B is class 2; its set 3 is complete, set 1 incomplete.
struct PrintRig {
  TestRig rig;
  // The default class has a student without a report, so a test can try a refusal and a printed
  // page on the same set.
  explicit PrintRig(const FixtureSet& set = classOf(5, {2})) {
    putSetOnDisk(rig, 2, 3, set);
    rig.disk.put("class2.R1", fileOf({"\"INC Jan 3,1994\""}));
  }
  // Keys to the report menu of the complete set.
  void toReportMenu() { rig.type("423"); }
  void run() { runFrom(ScreenId::MainMenu); }
  // A run goes on from the screen where the last one stopped.
  void runFrom(ScreenId screen) { EXPECT_EQ(rig.run(screen), TestRig::Ended::ScriptRanOut); }
  std::string output() const { return rig.printerPort.output; }
  // The line end belongs to the match; without it "Student 1" would also be found on the page of
  // "Student 10".
  bool printed(const std::string& name) const {
    return output().find("STUDENT :  " + name + "\n") != std::string::npos;
  }
};

TEST(PrintClassScreen, ListsClassesAndRefusesFreeSlotsAndOtherKeys) {
  PrintRig p;
  // The 4 opens the class choice from the main menu. Then 0 and 6 are out of range, 1 is a free
  // slot and x is no digit, which makes the four beeps expected below.
  p.rig.type("4061x");
  p.run();
  TestRig& rig = p.rig;
  EXPECT_EQ(rig.text(7, 20, 26), "Print Reports from a Class");
  EXPECT_EQ(rig.colourAt(7, 20), 11);
  EXPECT_EQ(rig.text(9, 20, 17), "Class Assignments");
  EXPECT_EQ(rig.text(11, 22, 15), " 1 . UNASSIGNED");
  EXPECT_EQ(rig.text(12, 22, 15), " 2 . Science 7B");
  EXPECT_EQ(rig.colourAt(12, 22), 15);
  // The number " 2 . " fills columns 22 to 26 in the bright colour, and the class name starts at
  // column 27 in the normal one.
  EXPECT_EQ(rig.colourAt(12, 27), 7);
  EXPECT_EQ(rig.text(19, 23, 27), "9 . Return to previous menu");
  EXPECT_EQ(rig.text(22, 25, 40), "Select a class to print ( 1-5 )         ");
  EXPECT_EQ(rig.text(24, 25, 19), "Class is unassigned");
  EXPECT_EQ(rig.beeps(), 4);
  EXPECT_EQ(rig.screen().cursorRow, 22);
  EXPECT_EQ(rig.screen().cursorColumn, 60);
  EXPECT_TRUE(rig.screen().cursorVisible);
}

TEST(PrintClassScreen, NineEnterAndEscapeLeadToTheMainMenu) {
  // A fresh rig for each key keeps the beep count and the screen of one case out of the next.
  for (const Key& key : {Key("9"), keys::ENTER, keys::ESCAPE}) {
    PrintRig p;
    p.rig.type("4");
    p.rig.press(key);
    p.run();
    EXPECT_EQ(p.rig.text(7, 20, 9), "Main Menu");
    EXPECT_EQ(p.rig.beeps(), 0);
  }
}

TEST(PrintReportSetScreen, ListsFirstFieldsAndOnlyTakesCompleteSets) {
  PrintRig p;
  // After 4 and 2 have led to the sets of class 2, 1 is incomplete, 2 is unassigned and 0 is out
  // of range: three beeps. The 0 beeps without a message of its own, so the text for slot 2 is
  // still there at the end.
  p.rig.type("42120");
  p.run();
  TestRig& rig = p.rig;
  EXPECT_EQ(rig.text(7, 20, 35), "Print Progress Reports : Science 7B");
  EXPECT_EQ(rig.colourAt(7, 45), 15);
  EXPECT_EQ(rig.text(9, 20, 24), "Print one set of reports");
  EXPECT_EQ(rig.text(10, 20, 12), "Report Dates");
  // An incomplete set is listed by its raw first field, with the INC mark in front of the date.
  EXPECT_EQ(rig.text(11, 22, 19), " 1 . INC Jan 3,1994");
  EXPECT_EQ(rig.text(12, 22, 15), " 2 . UNASSIGNED");
  EXPECT_EQ(rig.text(13, 22, 16), " 3 . Dec 17,1993");
  EXPECT_EQ(rig.text(18, 22, 15), " 8 . UNASSIGNED");
  EXPECT_EQ(rig.text(22, 25, 47), "Select a report to print ( 1-8 )               ");
  EXPECT_EQ(rig.text(24, 25, 20), "Report is unassigned");
  EXPECT_EQ(rig.beeps(), 3);
  EXPECT_EQ(rig.screen().cursorColumn, 65);
}

TEST(PrintReportSetScreen, AnOverLongFirstFieldEndsWithItsRow) {
  PrintRig p;
  p.rig.disk.put("class2.R2", fileOf({"\"" + std::string(1023, 'W') + "\""}));
  p.rig.type("42");
  p.run();
  // The number ends at column 26, which leaves 80 - 26 = 54 columns for the text. The rows checked
  // below show that the rest does not wrap into the next slot.
  EXPECT_EQ(p.rig.row(12), "                      2 . " + std::string(54, 'W'));
  EXPECT_EQ(p.rig.text(13, 22, 16), " 3 . Dec 17,1993");
  EXPECT_EQ(p.rig.text(14, 22, 15), " 4 . UNASSIGNED");
  EXPECT_EQ(p.rig.text(19, 23, 27), "9 . Return to previous menu");
  EXPECT_EQ(p.rig.row(20), std::string(80, ' '));
}

TEST(PrintReportSetScreen, IncompleteSetIsRefusedAndEscapeGoesBack) {
  PrintRig p;
  p.rig.type("421");
  p.run();
  EXPECT_EQ(p.rig.text(24, 25, 20), "Report is incomplete");
  p.rig.press(keys::ESCAPE);
  // Goes in at the set screen again; the class chosen in the first run is still held in the
  // program, so Escape has a class list to go back to.
  p.runFrom(ScreenId::PrintReportSet);
  EXPECT_EQ(p.rig.text(7, 20, 26), "Print Reports from a Class");
}

TEST(PrintMenu, ShowsTheSetAndItsChoices) {
  PrintRig p;
  p.toReportMenu();
  // The menu has items 1 to 4 and 9, so 5 is refused with the single beep counted below.
  p.rig.type("5");
  p.run();
  TestRig& rig = p.rig;
  EXPECT_EQ(rig.text(7, 20, 35), "Print Progress Reports : Science 7B");
  EXPECT_EQ(rig.text(8, 38, 18), "From : Dec 17,1993");
  EXPECT_EQ(rig.colourAt(8, 38), 11);
  EXPECT_EQ(rig.colourAt(8, 45), 15);
  EXPECT_EQ(rig.text(9, 20, 19), "Would you like to..");
  EXPECT_EQ(rig.text(11, 23, 27), "1. Print Individual Reports");
  EXPECT_EQ(rig.text(12, 23, 26), "2. Print All Class Reports");
  EXPECT_EQ(rig.text(13, 23, 29), "3. Print Class Summary Report");
  EXPECT_EQ(rig.text(14, 23, 23), "4. Print a Quick Report");
  EXPECT_EQ(rig.colourAt(14, 23), 15);
  EXPECT_EQ(rig.colourAt(14, 26), 7);
  EXPECT_EQ(rig.text(19, 23, 26), "9. Return to Previous Menu");
  EXPECT_EQ(rig.beeps(), 1);
  // Enter does the same as item 9 and goes back to the report dates.
  rig.press(keys::ENTER);
  p.runFrom(ScreenId::PrintMenu);
  EXPECT_EQ(rig.text(10, 20, 12), "Report Dates");
}

TEST(StudentChoice, ListsStudentsWithStarsAndRefusesWrongNumbers) {
  PrintRig p;
  p.toReportMenu();
  // The first 1 is the menu item. The numbers entered after it are 7, beyond the five students, 0,
  // and 2, who has no report; each costs one beep, and the message checked below belongs to the
  // last.
  p.rig.type("17\r0\r2\r");
  p.run();
  TestRig& rig = p.rig;
  // The list has two columns of 18 numbers, so row 1 pairs 1 with 19 and row 18 pairs 18 with 36.
  // Numbers beyond the class size are shown without a name.
  EXPECT_EQ(rig.row(1).substr(0, 66),
            placed({{1, "*"}, {3, " 1  Student 1"}, {37, "19"}}) + std::string(28, ' '));
  EXPECT_EQ(rig.text(2, 1, 4), "   2");  // status "R": no star
  EXPECT_EQ(rig.colourAt(1, 1), 15);
  EXPECT_EQ(rig.colourAt(1, 3), 11);
  EXPECT_EQ(rig.text(6, 1, 20), "   6                ");
  EXPECT_EQ(rig.text(18, 1, 40), "  18" + std::string(32, ' ') + "36  ");
  EXPECT_EQ(rig.text(19, 20, 39), "* a report was written for this student");
  EXPECT_EQ(rig.colourAt(19, 20), 7);
  EXPECT_EQ(rig.text(20, 20, 25), "Select a student #  [  ] ");
  EXPECT_EQ(rig.text(21, 20, 31), "When printing use F10 to cancel");
  EXPECT_EQ(rig.text(22, 20, 24), "No Report Available     ");
  EXPECT_EQ(rig.beeps(), 3);
  EXPECT_EQ(p.output(), "");
}

TEST(StudentChoice, PrintsOnePageAndAsksForAnother) {
  PrintRig p;
  p.toReportMenu();
  // Menu item 1, then student 3 and Enter; the script ends at the question whether to print
  // another.
  p.rig.type("13\r");
  p.run();
  TestRig& rig = p.rig;
  EXPECT_TRUE(p.printed("Student 3"));
  EXPECT_EQ(rig.printerPort.formFeeds(), 1);
  EXPECT_EQ(rig.printerPort.jobTitles,
            std::vector<std::string>{"Science 7B Dec 17,1993 Student 3"});
  EXPECT_EQ(rig.text(1, 3, 12), " 1  Student ");  // the list stays
  EXPECT_EQ(rig.text(22, 20, 33), "Print another (Y/N) ?            ");
  EXPECT_EQ(rig.screen().cursorColumn, 44);
  // x is refused with a beep, y asks for a number again, and 4 with Enter prints a second page as
  // a job of its own.
  rig.type("xy4\r");
  p.runFrom(ScreenId::PrintAnother);
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_TRUE(p.printed("Student 4"));
  EXPECT_EQ(rig.printerPort.jobTitles.size(), 2u);
  rig.type("n");
  p.runFrom(ScreenId::PrintAnother);
  EXPECT_EQ(rig.text(11, 23, 27), "1. Print Individual Reports");
}

TEST(StudentChoice, EnterGoesToTheMenuAndEscapeToTheClassChoice) {
  PrintRig p;
  p.toReportMenu();
  p.rig.type("1\r");
  p.run();
  EXPECT_EQ(p.rig.text(11, 23, 27), "1. Print Individual Reports");
  // Escape at the student number skips both the report menu and the set list, while Enter on an
  // empty number goes back one screen.
  p.rig.type("1\x1b");
  p.runFrom(ScreenId::PrintMenu);
  EXPECT_EQ(p.rig.text(7, 20, 26), "Print Reports from a Class");
}

TEST(StudentChoice, F10LeadsToPrintAnother) {
  PrintRig p;
  p.toReportMenu();
  p.rig.type("13\r");
  CapturePrinter& port = p.rig.printerPort;
  // The hook runs after each send and presses F10 once the heading line is out, so the next step
  // is not sent and the page ends with its form feed. The form feed count keeps the later page of
  // Student 4 from being cancelled in the same way.
  port.afterSend = [&] {
    if (port.output.ends_with("PROGRESS REPORT\n") && port.formFeeds() == 0)
      p.rig.terminal.pressWhilePrinting(keys::F10);
  };
  p.run();
  EXPECT_TRUE(port.output.ends_with("PROGRESS REPORT\n\f\n"));
  EXPECT_EQ(p.rig.text(22, 20, 21), "Print another (Y/N) ?");
  // A page cut short is still handed on as a job.
  EXPECT_EQ(port.jobTitles.size(), 1u);
  p.rig.type("y4\r");
  p.runFrom(ScreenId::PrintAnother);
  EXPECT_TRUE(p.printed("Student 4"));
  EXPECT_EQ(printedLines(port.output).size(), 5 + 59u);  // 4 lines and the form feed
}

TEST(WholeClassRun, PrintsEveryStudentWithAReport) {
  PrintRig p(classOf(5, {2, 5}));
  p.toReportMenu();
  // Item 2 opens the prompt, x does nothing there, and the space starts the run.
  p.rig.type("2x ");
  p.run();
  TestRig& rig = p.rig;
  EXPECT_EQ(rig.beeps(), 1);  // the prompt's own beep; x is ignored
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(p.printed("Student " + std::to_string(i)), i != 2 && i != 5) << i;
  EXPECT_EQ(rig.printerPort.formFeeds(), 3);
  const std::vector<std::string> lines = printedLines(p.output());
  // Students 1, 3 and 4 get a page of 59 lines each, 177 lines together, and the run is still one
  // job with one title.
  EXPECT_EQ(lines.size(), 3 * 59u);
  // A set's pages carry the text lines that the set was begun with.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 51, lines.begin() + 54),
            (std::vector<std::string>{"t1", "t2", "t3"}));
  EXPECT_EQ(rig.printerPort.jobTitles, std::vector<std::string>{"Science 7B Dec 17,1993 reports"});
  EXPECT_EQ(rig.text(11, 23, 27), "1. Print Individual Reports");
}

TEST(WholeClassRun, EscapeAtThePromptAndClassesWithoutReportsPrintNothing) {
  PrintRig escaped;
  escaped.toReportMenu();
  escaped.rig.type("2\x1b");
  escaped.run();
  // Here the prompt is answered, but no student has a report, so the run must end without a job,
  // just as if Escape had been pressed.
  PrintRig allRefused(classOf(3, {1, 2, 3}));
  allRefused.toReportMenu();
  allRefused.rig.type("2 ");
  allRefused.run();
  for (PrintRig* p : {&escaped, &allRefused}) {
    EXPECT_EQ(p->output(), "");
    EXPECT_TRUE(p->rig.printerPort.jobTitles.empty());
    EXPECT_EQ(p->rig.text(11, 23, 27), "1. Print Individual Reports");
  }
}

TEST(WholeClassRun, F10OnTheThirdPageEndsTheRun) {
  PrintRig p(classOf(10));
  p.toReportMenu();
  p.rig.type("2 ");
  CapturePrinter& port = p.rig.printerPort;
  bool pressed = false;
  port.afterSend = [&] {
    // Two form feeds mean that the third page is under way, and the ending picks a late line on
    // it. The flag limits the test to one press of F10.
    if (!pressed && port.formFeeds() == 2 && port.output.ends_with("COMMENT : \n")) {
      p.rig.terminal.pressWhilePrinting(keys::F10);
      pressed = true;
    }
  };
  p.run();
  EXPECT_TRUE(p.printed("Student 3"));
  for (int i = 4; i <= 10; ++i) EXPECT_FALSE(p.printed("Student " + std::to_string(i))) << i;
  // The third form feed is the one that closes the cancelled page.
  EXPECT_EQ(port.formFeeds(), 3);
  EXPECT_TRUE(port.output.ends_with("ADDITIONAL TEACHER COMMENT : \n\f\n"));
  EXPECT_EQ(port.jobTitles.size(), 1u);
  EXPECT_EQ(p.rig.text(11, 23, 27), "1. Print Individual Reports");
}

TEST(WholeClassRun, PrinterFaultWaitsForAKeyAndGoesOn) {
  // An undisturbed run of the same class gives the output that the faulty run has to match.
  PrintRig clean(classOf(2));
  clean.toReportMenu();
  clean.rig.type("2 ");
  clean.run();

  PrintRig faulty(classOf(2));
  faulty.toReportMenu();
  // The k answers the fault message, after which the failed step is sent again.
  faulty.rig.type("2 k");
  CapturePrinter& port = faulty.rig.printerPort;
  const std::string secondPage = "STUDENT :  Student 2\n";
  port.failWhereSent(secondPage, errors::OUT_OF_PAPER);
  std::string shownDuringFault;
  port.afterSend = [&] {
    // The step that failed, just sent again after the key.
    if (port.output.ends_with(secondPage)) shownDuringFault = faulty.rig.terminal.lastShown().rowText(25);
  };
  faulty.run();
  EXPECT_EQ(shownDuringFault.substr(0, PRINTER_MESSAGE.size()), PRINTER_MESSAGE);
  // Equal output proves that the retry neither lost a line nor sent one twice.
  EXPECT_EQ(faulty.output(), clean.output());
  EXPECT_EQ(faulty.rig.text(25, 1, 75), std::string(75, ' '));
}

// Escape at the printer message gives the run up: its output is dropped,
// nothing more is sent, and the screen that started it comes back with
// print control idle and F10 an ordinary key again.
TEST(GivingUp, EscapeAtAPrinterFaultGoesBackToWhereTheRunStarted) {
  struct Case {
    std::string keys;      // from the report menu to the run
    bool atTheJob;         // the fault comes when the job is handed on, or at a line
    std::string shown;     // text at row 10 or 11, column 20 or 23, of the screen after
  } cases[] = {
      {"2 ", true, "1. Print Individual Reports"},             // whole class
      {"2 ", false, "1. Print Individual Reports"},
      {"13\r", true, "1. Print Individual Reports"},            // one student
      {"3 ", true, "1. Print Individual Reports"},             // summary
      {"4Pat\r\r\r\r\ry ", true, "Report Dates"},            // quick report
      {"4Pat\r\r\r\r\ry ", false, "Report Dates"},
  };
  for (const Case& c : cases) {
    PrintRig p;
    p.toReportMenu();
    // The added Escape answers the fault message, not a prompt of the run.
    p.rig.type(c.keys + "\x1b");
    CapturePrinter& port = p.rig.printerPort;
    if (c.atTheJob)
      port.failNextJobs(errors::DEVICE_UNAVAILABLE);
    else
      port.failWhereSent("COMMENTS FOR PROGRESS REPORT", errors::DEVICE_FAULT, 5);
    p.run();
    const std::string where = c.keys + (c.atTheJob ? " at the job" : " at a line");
    // A quick report comes back to the set list, which is told apart by its own text at row 10,
    // column 20.
    const bool quick = c.shown == "Report Dates";
    EXPECT_EQ(p.rig.text(quick ? 10 : 11, quick ? 20 : 23, static_cast<int>(c.shown.size())), c.shown)
        << where;
    EXPECT_EQ(port.abandoned, 1) << where;
    EXPECT_TRUE(port.jobTitles.empty()) << where;
    if (!c.atTheJob) {
      EXPECT_EQ(port.outputAtFault, port.output) << where;  // nothing more after the fault
    }
    EXPECT_FALSE(reportWork(p.rig.program).quickReport) << where;
    // F10 is pressed after the run is over; if the cancel key were still armed, the press would be
    // taken as a request to cancel.
    p.rig.terminal.pressWhilePrinting(keys::F10);
    EXPECT_FALSE(p.rig.console.cancelRequested()) << where;
  }
}

// Any other key at the message sends the run again whole.
TEST(GivingUp, AnyOtherKeyTriesAgainAndTheReasonIsShown) {
  PrintRig p;
  p.toReportMenu();
  p.rig.type("2 k");
  CapturePrinter& port = p.rig.printerPort;
  // One job fails and the next attempt succeeds, so a single title is recorded and nothing counts
  // as abandoned.
  port.failNextJobs(errors::DEVICE_UNAVAILABLE, 1, "Destination \"Office\" is not accepting jobs.");
  p.run();
  EXPECT_EQ(port.jobTitles, std::vector<std::string>{"Science 7B Dec 17,1993 reports"});
  EXPECT_EQ(port.abandoned, 0);
  EXPECT_EQ(p.rig.text(11, 23, 27), "1. Print Individual Reports");
  EXPECT_EQ(p.rig.beeps(), 2);  // the prompt's and the fault's
}

TEST(SummaryScreen, PromptsThenPrintsAndReturnsToTheMenu) {
  PrintRig p;
  p.toReportMenu();
  p.rig.type("3 ");
  p.run();
  CapturePrinter& port = p.rig.printerPort;
  // The heading starts at column 30: 29 spaces, 23 characters and the line end make 53.
  EXPECT_EQ(port.output.substr(0, 53), at(30, "PROGRESS REPORT SUMMARY") + "\n");
  EXPECT_EQ(port.formFeeds(), 1);
  EXPECT_EQ(port.jobTitles, std::vector<std::string>{"Science 7B Dec 17,1993 summary"});
  EXPECT_EQ(p.rig.beeps(), 1);
  EXPECT_EQ(p.rig.text(11, 23, 27), "1. Print Individual Reports");
  // Escape at the prompt leaves the job count at the one from the first run.
  p.rig.type("3\x1b");
  p.runFrom(ScreenId::PrintMenu);
  EXPECT_EQ(port.jobTitles.size(), 1u);
  EXPECT_EQ(p.rig.text(13, 23, 29), "3. Print Class Summary Report");
}

TEST(SummaryScreen, F10StopsTheSummary) {
  PrintRig p;
  p.toReportMenu();
  p.rig.type("3 ");
  CapturePrinter& port = p.rig.printerPort;
  port.afterSend = [&] {
    // F10 comes right after the row of Student 2, so the form feed must be the next thing sent.
    if (port.output.ends_with("Student 2\n")) p.rig.terminal.pressWhilePrinting(keys::F10);
  };
  p.run();
  EXPECT_TRUE(port.output.ends_with("Student 2\n\f\n"));
  EXPECT_EQ(port.jobTitles.size(), 1u);
  EXPECT_EQ(p.rig.text(11, 23, 27), "1. Print Individual Reports");
}

TEST(QuickReport, EmptyNameReturnsToTheReportChoice) {
  PrintRig p;
  p.toReportMenu();
  // The script ends at the empty name field, where the quick report flag is already set. The Enter
  // typed later gives an empty name, which must clear the flag again.
  p.rig.type("4");
  p.run();
  TestRig& rig = p.rig;
  EXPECT_EQ(rig.text(10, 20, 27), "Quick Report for Science 7B");
  EXPECT_EQ(rig.text(14, 20, 18), "Enter Student Name");
  // The field holds 25 characters between brackets at columns 20 and 46, so the cursor waits at
  // column 21.
  EXPECT_EQ(rig.text(15, 20, 27), "[" + std::string(25, ' ') + "]");
  EXPECT_EQ(rig.screen().cursorColumn, 21);
  EXPECT_TRUE(reportWork(rig.program).quickReport);
  rig.type("\r");
  p.runFrom(ScreenId::StartQuickReport);
  EXPECT_EQ(rig.text(10, 20, 12), "Report Dates");
  EXPECT_FALSE(reportWork(rig.program).quickReport);
  EXPECT_EQ(p.output(), "");
}

TEST(QuickReport, TypedNameIsEnteredAndPrintedWithTodaysDate) {
  PrintRig p;
  p.toReportMenu();
  // Student 0 is the place a quick report is kept in, so a stale grade is planted there before the
  // new one is begun.
  p.rig.program.state.reportSet.students[0].grades[1][3] = "55";  // left from an earlier one
  SettingsRecord settings;
  loadSettings(p.rig.files, settings);
  // Entry 0 does not appear on the page; entries 1 to 3 become its three text lines, the empty one
  // included.
  settings.textLines = {"", "Open house on May 3", "", "Thank you"};
  saveSettings(p.rig.files, settings);
  p.rig.type("4Pat Smith\r");
  // Comments 3 and 17, then an empty entry to go on to the grades 90 and 80; further Enters pass
  // the rest, and the space answers the printer prompt.
  p.rig.type("3\r17\r\r90\r80\r\r\ry ");
  p.run();
  EXPECT_FALSE(reportWork(p.rig.program).quickReport);
  EXPECT_EQ(p.rig.text(10, 20, 12), "Report Dates");
  std::vector<std::string> lines = printedLines(p.output());
  ASSERT_EQ(lines.size(), 59u);
  EXPECT_EQ(lines[6], at(5, "STUDENT :  Pat Smith"));
  // The date is the rig's current day, not the Dec 17,1993 of the loaded set.
  EXPECT_EQ(lines[8].substr(59), "DATE :  Jan 5,1994");
  // The comments are those of the settings file, not of the loaded set.
  EXPECT_EQ(lines[18].substr(0, 40), "* 3 Participates in class discussion    ");
  EXPECT_EQ(lines[18].substr(40, 4), "*17 ");
  // The average is that of the two typed grades, (90 + 80) / 2 = 85.0.
  EXPECT_EQ(lines[38], placed({{1, "GRADES"}, {20, "90"}, {26, "80"}, {66, "Average:  85.0"}}));
  // So are the text lines.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 51, lines.begin() + 54),
            (std::vector<std::string>{"Open house on May 3", "", "Thank you"}));
  EXPECT_EQ(p.rig.printerPort.jobTitles, std::vector<std::string>{"Quick report Pat Smith Jan 5,1994"});
}

// What the entry screen is handed.
TEST(QuickReport, StartHandsStudentZeroToTheEntryScreen) {
  PrintRig p;
  p.toReportMenu();
  // Loads the set first, so that the values changed below are not overwritten by loading it later.
  p.run();
  Program& program = p.rig.program;
  ProgramState& state = program.state;
  state.reportSet.students[0].commentMark[5] = true;
  // A number other than 0 shows that the start screen resets it itself.
  reportWork(program).currentStudent = 4;
  p.rig.type("Pat Smith\r");
  // Called directly, so the state can be examined before the entry screen has changed it.
  ASSERT_EQ(StartQuickReportScreen(program), ScreenId::ReportEntry);
  EXPECT_EQ(state.classRecord.studentName[0], "Pat Smith");
  EXPECT_EQ(state.reportSet.reportDate, "Jan 5,1994");
  EXPECT_FALSE(state.reportSet.students[0].commentMark[5]);
  EXPECT_EQ(reportWork(program).currentStudent, 0);
  EXPECT_TRUE(reportWork(program).quickReport);
}

TEST(QuickReport, EscapeAtThePrinterPromptPrintsNothing) {
  PrintRig p;
  reportWork(p.rig.program).quickReport = true;
  // Sets by hand what the earlier screens would have left; the class slot is needed for the report
  // dates that are listed after the Escape.
  printWork(p.rig.program).classSlot = ClassSlot::of(2);
  p.rig.type("\x1b");
  p.rig.run(ScreenId::PrintQuickReport);
  EXPECT_EQ(p.output(), "");
  EXPECT_FALSE(reportWork(p.rig.program).quickReport);
  EXPECT_EQ(p.rig.text(10, 20, 12), "Report Dates");
}

}  // namespace
}  // namespace mrv

namespace mrv {
namespace {

// Describes a run whose pages were added to a file: appended(3) leads to the notice "Added 3 pages
// to printout.txt".
PrintedRun appended(int pages) {
  PrintedRun run;
  run.kind = PrintedRun::Kind::AppendedFile;
  run.pages = pages;
  run.place = "printout.txt";
  return run;
}

// After every kind of run, the next screen's wait shows on row 25 where the
// pages went, in normal colours; the key that ends the wait takes it away.
TEST(PrintNotice, TheScreenAfterEachRunSaysWhereItWent) {
  const struct {
    std::string keys;  // from the report menu to the run
  } cases[] = {
      {"2 "},                  // whole class
      {"13\r"},                // one student
      {"3 "},                  // summary
      {"4Pat\r\r\r\r\ry "},  // quick report
  };
  for (const auto& c : cases) {
    for (std::string after : {"", "x"}) {  // x is refused, and waited for again
      PrintRig p;
      p.toReportMenu();
      p.rig.type(c.keys + after);
      // The port reports this run whatever was really printed, so the notice says 3 pages even for
      // a single student.
      p.rig.printerPort.run = appended(3);
      p.run();
      const ScreenBuffer& shown = p.rig.terminal.lastShown();
      const std::string notice = after.empty() ? "Added 3 pages to printout.txt" : "";
      // The notice is 29 characters long. Once x has ended the wait, the same 29 columns must be
      // blank.
      EXPECT_EQ(shown.rowText(25).substr(0, 29), notice + std::string(29 - notice.size(), ' '))
          << c.keys << after;
      EXPECT_EQ(shown.at(25, 1).colour, 7) << c.keys;
    }
  }
}

TEST(PrintNotice, ARunGivenUpSaysSo) {
  PrintRig p;
  p.toReportMenu();
  p.rig.type("2 \x1b");
  p.rig.printerPort.run = appended(3);  // an earlier run's
  p.rig.printerPort.failNextJobs(errors::DEVICE_UNAVAILABLE);
  p.run();
  EXPECT_EQ(p.rig.text(11, 23, 27), "1. Print Individual Reports");
  // The message has 42 characters and the padding 38, so the full row of 80 is compared and
  // nothing of the earlier run's notice can remain.
  EXPECT_EQ(p.rig.terminal.lastShown().rowText(25),
            "Printing was given up; nothing was printed" + std::string(38, ' '));
}

// Each student's pages of a class run end with the student's title, the
// page that F10 cut short too; a single page's job is named with its student.
TEST(PrintNotice, EachStudentsPagesAreTitledWithTheStudent) {
  // Student 2 has no report, so the third page, where F10 strikes, is that of Student 4.
  PrintRig p(classOf(10, {2}));
  p.toReportMenu();
  p.rig.type("2 ");
  CapturePrinter& port = p.rig.printerPort;
  port.afterSend = [&] {
    if (port.formFeeds() == 2 && port.output.ends_with("COMMENT : \n"))
      p.rig.terminal.pressWhilePrinting(keys::F10);
  };
  p.run();
  EXPECT_EQ(port.documentTitles,
            (std::vector<std::string>{"Science 7B Dec 17,1993 Student 1",
                                      "Science 7B Dec 17,1993 Student 3",
                                      "Science 7B Dec 17,1993 Student 4"}));
  EXPECT_EQ(port.jobTitles, std::vector<std::string>{"Science 7B Dec 17,1993 reports"});
}

}  // namespace
}  // namespace mrv
