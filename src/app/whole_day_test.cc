// A teacher's whole day through the real screen table: the hand-overs
// between set-up, classes, report entry, printing and deletion, and what
// each part finds of what an earlier one left in memory and on disk.
#include <gtest/gtest.h>

#include "reports/report_work.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

// The parts of `text` that each end with `separator`; what follows the last
// one (a file's byte 26, say) is left out.
std::vector<std::string> partsEndingWith(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos;
       start = end + separator.size())
    parts.push_back(text.substr(start, end - start));
  return parts;
}

std::vector<std::string> linesOf(const std::string& bytes) { return partsEndingWith(bytes, "\r\n"); }

// The printed pages, split at their form feeds.
std::vector<std::string> pagesOf(const std::string& output) {
  return partsEndingWith(output, "\f");
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class WholeDay : public ::testing::Test {
 protected:
  // Runs from `screen` until the keys run out; the screen left waiting is
  // where the next step starts.
  void step(ScreenId screen, const std::string& keys) {
    rig.type(keys);
    ASSERT_EQ(rig.run(screen), TestRig::Ended::ScriptRanOut);
  }
  std::string title() const { return rig.text(7, 20, 50); }
  std::string header() const { return rig.row(1); }

  TestRig rig;
};

TEST_F(WholeDay, FromSetUpToPrintedPages) {
  // The date, then the school's settings; leaving set-up writes them.
  rig.type("Mar\r5\r1994\r");
  rig.type("11Ann Teacher\r2Hill, School\r31993-94\r6555-1234\r9");
  ASSERT_EQ(rig.runFromStart(), TestRig::Ended::ScriptRanOut);
  EXPECT_EQ(title().substr(0, 9), "Main Menu");
  EXPECT_EQ(header().substr(0, 11), "Ann Teacher");
  EXPECT_EQ(rig.program.state.todayDate, "Mar 5,1994");
  EXPECT_EQ(linesOf(rig.file("mrv3.dat"))[0],
            "\"Hill, School\",\"Ann Teacher\",\"\",\"\",\"\",\"1993-94\",\"555-1234\"");

  // A class of three, then two weighted categories; leaving the editing
  // menu saves it and shows the class list.
  step(ScreenId::MainMenu, "21Math\rAmy\rBo\rCy\r\r");
  EXPECT_EQ(title().substr(0, 42), "Create/Edit Class Information/Student Data");
  step(ScreenId::ClassMenu, "216TESTS\r60\rHOMEWORK\r40\r\rY\x1b");
  EXPECT_EQ(title().substr(0, 44), "Edit Existing Class Information/Student Data");
  EXPECT_EQ(rig.file("class1"),
            fileOf({"\"Math\",\"TESTS\",\"HOMEWORK\",\"\",60,40,0,3", "\"Amy\"", "\"Bo\"",
                    "\"Cy\""}));
  step(ScreenId::ClassList, "\x1b\x1b");
  EXPECT_EQ(title().substr(0, 9), "Main Menu");

  // A new set: Amy has a report, Bo none, and the teacher stops at Cy.
  step(ScreenId::MainMenu, "311A1\r5\r\r90\r80\r\r100\r\rGood\rYRYS");
  EXPECT_EQ(title().substr(0, 23), "Create Progress Reports");
  std::vector<std::string> saved = linesOf(rig.file("class1.R1"));
  ASSERT_EQ(saved.size(), 44u);
  EXPECT_EQ(saved[0],
            "\"INC Mar 5,1994\",\"Hill, School\",\"Ann Teacher\",\"\",\"\",\"\",\"1993-94\","
            "\"555-1234\"");
  EXPECT_EQ(saved[29], "\"Math\",\"TESTS\",\"HOMEWORK\",\"\",60,40,0");
  EXPECT_EQ(saved[30], "3");
  EXPECT_EQ(saved[31], "\"Amy\",\"A\"");
  EXPECT_EQ(saved[32], "\"*000*00000000000000000000000\"");
  EXPECT_EQ(saved[33], "\"90\",\"100\",\"\"");
  EXPECT_EQ(saved[41], "\"Good\",\"\"");
  EXPECT_EQ(saved[42], "\"Bo\",\"R\"");
  EXPECT_EQ(saved[43], "\"Cy\",\"\"");

  // The settings change before the set is continued: the set keeps its own
  // comments and academic year, the save takes the current teacher.
  step(ScreenId::CreateProgressReports, "\x1b" "11Bob Teacher\r31994-95\r41\rFirst comment\r\r9");
  EXPECT_EQ(header().substr(57, 7), "1994-95");
  step(ScreenId::MainMenu, "312");
  step(ScreenId::ContinueReports, "1");
  EXPECT_EQ(rig.text(2, 5, 24), "Works well independently");
  EXPECT_EQ(rig.text(16, 45, 2), "Cy");
  step(ScreenId::ReportEntry, "A17\r\r70\r\r\r\rY");
  EXPECT_EQ(title().substr(0, 23), "Create Progress Reports");
  EXPECT_EQ(header().substr(0, 11), "Bob Teacher");
  EXPECT_EQ(header().substr(57, 7), "1993-94");  // the set's, until the main menu
  saved = linesOf(rig.file("class1.R1"));
  EXPECT_EQ(saved[0],
            "\"Mar 5,1994\",\"Hill, School\",\"Bob Teacher\",\"\",\"\",\"\",\"1993-94\","
            "\"555-1234\"");
  EXPECT_EQ(saved[1], "\"Works well independently\"");
  EXPECT_EQ(saved[43], "\"Cy\",\"A\"");
  EXPECT_EQ(saved[44], "\"0000000000000000*00000000000\"");
  step(ScreenId::CreateProgressReports, "\x1b");
  EXPECT_EQ(header().substr(57, 7), "1994-95");

  // Printing: Amy alone, the whole class, the summary and a quick report.
  step(ScreenId::MainMenu, "411");
  EXPECT_EQ(rig.text(8, 38, 17), "From : Mar 5,1994");
  step(ScreenId::PrintMenu, "11\rN");
  EXPECT_EQ(rig.text(7, 20, 29), "Print Progress Reports : Math");
  step(ScreenId::PrintMenu, "2 3 4Pat\r3\r\r85\r\r\r\rY ");
  EXPECT_EQ(rig.text(10, 20, 12), "Report Dates");
  EXPECT_FALSE(reportWork(rig.program).quickReport);
  EXPECT_EQ(header().substr(57, 7), "1994-95");  // the quick report reloaded them

  std::vector<std::string> pages = pagesOf(rig.printerPort.output);
  ASSERT_EQ(pages.size(), 5u);  // Amy; Amy and Cy; the summary; Pat
  EXPECT_TRUE(contains(pages[0], "STUDENT :  Amy\n"));
  EXPECT_TRUE(contains(pages[0], "TEACHER :  Bob Teacher"));
  EXPECT_TRUE(contains(pages[0], "ACADEMIC YEAR :  1993-94\n"));
  EXPECT_TRUE(contains(pages[0], "* 1 Works well independently"));
  EXPECT_TRUE(contains(pages[0], "WEIGHTED AVERAGE:  91.0\n"));
  EXPECT_EQ(pages[1], "\n" + pages[0]);  // after the line end of a form feed
  EXPECT_TRUE(contains(pages[2], "STUDENT :  Cy\n"));
  EXPECT_TRUE(contains(pages[3], "PROGRESS REPORT SUMMARY"));
  EXPECT_TRUE(contains(pages[3], "Bo\n  No report for this student\n"));
  EXPECT_TRUE(contains(pages[4], "STUDENT :  Pat\n"));
  EXPECT_TRUE(contains(pages[4], "ACADEMIC YEAR :  1994-95\n"));
  EXPECT_TRUE(contains(pages[4], "  1 First comment"));
  EXPECT_TRUE(contains(pages[4], "* 3 Participates in class discussion"));

  // Erasing everything, then a new class takes slot 1 again; the settings
  // stay.
  step(ScreenId::PrintReportSet, "\x1b\x1b" "5y");
  EXPECT_EQ(title().substr(0, 9), "Main Menu");
  EXPECT_EQ(rig.file("class1.R1"), fileOf({"\"UNASSIGNED\""}));
  step(ScreenId::MainMenu, "21Art\rDee\r\r");
  EXPECT_EQ(rig.file("class1"),
            fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0", "1", "\"Dee\""}));
  step(ScreenId::ClassMenu, "93");
  EXPECT_EQ(rig.text(11, 27, 3), "Art");
  EXPECT_EQ(header().substr(0, 11), "Bob Teacher");
  rig.type("\x1b" "9");
  EXPECT_EQ(rig.run(ScreenId::CreateProgressReports), TestRig::Ended::ProgramEnded);
}

TEST_F(WholeDay, AQuickReportCutShortLeavesNoQuickModeBehind) {
  step(ScreenId::MainMenu, "21Art\rDee\r\r9" "311A\r\r\rY\x1b" "411");
  EXPECT_EQ(rig.text(8, 38, 17), "From : Jan 5,1994");
  CapturePrinter& port = rig.printerPort;
  port.afterSend = [&] {
    if (port.output.ends_with("PROGRESS REPORT\n")) rig.terminal.pressWhilePrinting(keys::F10);
  };
  step(ScreenId::PrintMenu, "4Pat\r\r\r\rY ");
  EXPECT_TRUE(port.output.ends_with("PROGRESS REPORT\n\f\n"));
  EXPECT_EQ(rig.text(10, 20, 12), "Report Dates");
  EXPECT_FALSE(reportWork(rig.program).quickReport);

  // A new set entered next asks the A/R/S question of its first student.
  step(ScreenId::PrintReportSet, "\x1b\x1b" "312");
  step(ScreenId::ContinueReports, "\x1b" "1");
  EXPECT_EQ(rig.text(16, 1, 77),
            "Art                  # 1  of 1    Student  [Dee                      ](A/R/S)");
  EXPECT_EQ(rig.file("class1.R2"), fileOf({"\"UNASSIGNED\""}));
}


// The names of the Escape and Enter keys, typed, are text like any other:
// each reaches its file and comes back on the screens and the printed page.
TEST(KeyNamesTyped, AreStoredAndShownAsTyped) {
  for (const std::string typed : {"ESC", "RET", "esc"}) {
    SCOPED_TRACE(typed);
    TestRig rig;
    auto step = [&](ScreenId screen, const std::string& keys) {
      rig.type(keys);
      ASSERT_EQ(rig.run(screen), TestRig::Ended::ScriptRanOut);
    };
    const std::string quoted = "\"" + typed + "\"";
    // The teacher and comment 1; leaving set-up writes them.
    step(ScreenId::MainMenu, "11" + typed + "\r41\r" + typed + "\r\r9");
    EXPECT_EQ(rig.row(1).substr(0, 4), typed + " ");
    std::vector<std::string> settings = linesOf(rig.file("mrv3.dat"));
    ASSERT_EQ(settings.size(), 29u);
    EXPECT_EQ(settings[0], "\"\"," + quoted + ",\"\",\"\",\"\",\"\",\"\"");
    EXPECT_EQ(settings[1], quoted);

    // A class of that name with one student of that name.
    step(ScreenId::MainMenu, "21" + typed + "\r" + typed + "\r\r");
    EXPECT_EQ(rig.file("class1"),
              fileOf({quoted + ",\"GRADES\",\"\",\"\",100,0,0", "1", quoted}));
    step(ScreenId::ClassMenu, "93");
    EXPECT_EQ(rig.text(11, 27, 4), typed + " ");  // the class list of report entry

    // A set whose one report has comment 1 and that additional comment.
    step(ScreenId::CreateProgressReports, "11A1\r\r\r" + typed + "\rY");
    std::vector<std::string> saved = linesOf(rig.file("class1.R1"));
    ASSERT_EQ(saved.size(), 42u);
    EXPECT_EQ(saved[1], quoted);
    EXPECT_EQ(saved[29], quoted + ",\"GRADES\",\"\",\"\",100,0,0");
    EXPECT_EQ(saved[31], quoted + ",\"A\"");
    EXPECT_EQ(saved[41], quoted + ",\"\"");

    // Printed, the page shows each as typed.
    step(ScreenId::CreateProgressReports, "\x1b" "411");
    step(ScreenId::PrintMenu, "11\rN");
    EXPECT_EQ(rig.text(7, 20, 29), "Print Progress Reports : " + typed + " ");
    const std::string& page = rig.printerPort.output;
    EXPECT_TRUE(contains(page, "STUDENT :  " + typed + "\n")) << page;
    EXPECT_TRUE(contains(page, "TEACHER :  " + typed)) << page;
    EXPECT_TRUE(contains(page, "* 1 " + typed)) << page;
    EXPECT_TRUE(contains(page, "\n1." + typed + "\n")) << page;  // the additional comment
  }
}

}  // namespace
}  // namespace mrv
