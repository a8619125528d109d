#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

// Must match the line in title_screen.cc character for character, trailing blanks included,
// because one test compares the whole of it.
const std::string DATE_LINE = "Month Abbrev [   ]    Day [  ]   Year [    ]       ";

TEST(MonthAbbreviation, CapitalisedOrAllCapitalsOrItsNumber) {
  std::string month;
  EXPECT_TRUE(monthFromAbbreviation("Jan", &month));
  EXPECT_EQ(month, "Jan");
  EXPECT_TRUE(monthFromAbbreviation("DEC", &month));
  EXPECT_EQ(month, "Dec");
  EXPECT_TRUE(monthFromAbbreviation("7", &month));
  EXPECT_EQ(month, "Jul");
  EXPECT_TRUE(monthFromAbbreviation("07", &month));
  EXPECT_EQ(month, "Jul");
  for (const char* refused : {"jan", "jAN", "JAn", "Jan.", "Ja", "", "Sept", "0", "13", "1a"})
    EXPECT_FALSE(monthFromAbbreviation(refused, &month)) << refused;
}

// One run of the title screen: in the keys, \r is Enter and \x1b is Escape.
struct DateCase {
  const char* keys;
  const char* date;  // "" when the program ended on Escape
  // One beep for each refused entry. The case with six has 0, 32 and an empty Enter refused for
  // the day, then 2101, 1979 and an empty Enter for the year.
  int beeps;
};

TEST(DateEntry, AcceptsTheDateAsTypedAndRefusesWrongValues) {
  const DateCase cases[] = {
      {"Mar\r05\r1994\r", "Mar 05,1994", 0},
      {"MAR\r5\r1994\r", "Mar 5,1994", 0},
      {"mar\rFeb\r31\r1980\r", "Feb 31,1980", 1},
      {"Jan\r0\r32\r\r9\r2101\r1979\r\r2100\r", "Jan 9,2100", 6},
      // Each field starts with today (Jan 5,1994 here), which Enter keeps.
      {"\r\r\r", "Jan 5,1994", 0},
      {"Mar\r\r2026\r", "Mar 5,2026", 0},
      // The month as its number; after a wrong month the field starts empty.
      {"1\r\r\r", "Jan 5,1994", 0},
      {"12\r\r\r", "Dec 5,1994", 0},
      {"13\r\r9\r\r\r", "Sep 5,1994", 2},
      {"0\r01\r\r\r", "Jan 5,1994", 1},
      {"\x1b", "", 0},
      {"Jan\r\x1b", "", 0},
      {"Jan\r1\r19\x1b", "", 0},
      {"ESC\rRET\resc\rApr\r1\r1994\r", "Apr 1,1994", 3},  // typed, these are wrong months
  };
  for (const DateCase& c : cases) {
    TestRig rig;
    rig.program.state.todayDate.clear();
    rig.type(c.keys);
    TestRig::Ended ended = rig.run(ScreenId::Title);
    EXPECT_EQ(rig.program.state.todayDate, c.date) << c.keys;
    EXPECT_EQ(rig.beeps(), c.beeps) << c.keys;
    if (std::string(c.date).empty()) {
      EXPECT_EQ(ended, TestRig::Ended::ProgramEnded) << c.keys;
      EXPECT_EQ(rig.row(17), std::string(80, ' '));  // the screen was cleared
    } else {
      EXPECT_EQ(rig.text(7, 20, 9), "Main Menu") << c.keys;
    }
  }
}

TEST(DateEntry, TitleScreenLayout) {
  TestRig rig;
  // No Enter follows, so the month field is still open when the screen is examined.
  rig.type("Jan");
  rig.run(ScreenId::Title);
  const ScreenBuffer& s = rig.screen();
  EXPECT_EQ(s.textAt(1, 5, 67), "\xC9" + std::string(65, '\xCD') + "\xBB");
  EXPECT_EQ(s.textAt(21, 5, 67), "\xC8" + std::string(65, '\xCD') + "\xBC");
  for (int row = 2; row <= 20; ++row) {
    // 186 is 0xBA, the double vertical bar of the frame.
    EXPECT_EQ(s.at(row, 5).character, 186);
    EXPECT_EQ(s.at(row, 71).character, 186);
    EXPECT_EQ(s.at(row, 71).colour, 3);
  }
  EXPECT_EQ(s.at(1, 5).colour, 3);
  EXPECT_EQ(s.textAt(10, 14, 8), "Merivane");
  EXPECT_EQ(s.at(10, 14).colour, 15);
  EXPECT_EQ(s.at(10, 39).character, '-');
  EXPECT_EQ(s.textAt(16, 14, 24), "Please enter Todays Date");
  EXPECT_EQ(s.at(16, 14).colour, 7);
  // Only the 14 characters up to the bracket are compared, because the typed month follows them.
  EXPECT_EQ(s.textAt(17, 14, static_cast<int>(DATE_LINE.size())).substr(0, 14), "Month Abbrev [");
  // The typed month is yellow, in the bracket; the cursor waits after it.
  EXPECT_EQ(s.textAt(17, 28, 3), "Jan");
  EXPECT_EQ(s.at(17, 28).colour, 14);
  // The field starts at column 28 and three letters are typed, so the cursor stands at 31.
  EXPECT_EQ(s.cursorColumn, 31);
}

// Today's date fills the three fields, in the colour of typed text.
TEST(DateEntry, TheFieldsStartWithToday) {
  TestRig rig;
  rig.run(ScreenId::Title);
  EXPECT_EQ(rig.text(17, 14, 44), "Month Abbrev [Jan]    Day [5 ]   Year [1994]");
  for (int column : {28, 41, 53}) EXPECT_EQ(rig.colourAt(17, column), 14) << column;
  EXPECT_EQ(rig.screen().cursorColumn, 31);  // after the month, which Enter keeps
}

TEST(DateEntry, AWrongMonthBlanksTheWholeLineAWrongDayOnlyTheDay) {
  TestRig rig;
  rig.type("xyz\r");
  rig.run(ScreenId::Title);
  EXPECT_EQ(rig.text(17, 14, static_cast<int>(DATE_LINE.size())), DATE_LINE);
  EXPECT_EQ(rig.beeps(), 1);

  // A second rig, so that the beep and the redrawn line of the first do not mix with the day's
  // check.
  TestRig day;
  day.type("Jan\r32\r");
  day.run(ScreenId::Title);
  EXPECT_EQ(day.text(17, 28, 3), "Jan");
  // Column 40 is the opening bracket: the day is blank again while both its brackets remain.
  EXPECT_EQ(day.text(17, 40, 4), "[  ]");
}

// A quick report left half made among them is no more.
TEST(Startup, SetsEveryWorkingValueIdle) {
  struct LeftOverWork {
    bool busy = false;
  };
  TestRig rig;
  rig.program.work.get<LeftOverWork>().busy = true;
  rig.type("Jan");
  rig.runFromStart();
  EXPECT_FALSE(rig.program.work.get<LeftOverWork>().busy);
}

}  // namespace
}  // namespace mrv
