/*
 * Runs the grade categories screen through scripted keys and checks the screen text, colours,
 * cursor, beeps and saved class file. Each rig stops where its script ends, so a test can look at
 * the screen while a field is still waiting. Tests of the saved file add an ESC that leaves the
 * editing menu, since that is when the class is written.
 */
#include <gtest/gtest.h>

#include "testing/test_rig.h"

namespace mrv {
namespace {

const std::string ESC = "\x1b";
const std::string CLASS = fileOf({"\"Science\",\"TESTS\",\"LABS\",\"\",60,40,0", "1", "\"Ann\""});

// The categories screen of the class in slot 2, reached from the class list;
// the keys of `script` follow.
struct CategoryRig : TestRig {
  explicit CategoryRig(const std::string& script) {
    disk.put("class2", CLASS);
    // The 2 picks the class in the list and the 6 picks the categories in the editing menu.
    type("26" + script);
    run(ScreenId::ClassList);
  }
  // The class file's first line, saved after leaving the editing menu.
  std::string savedHeading() const {
    std::string bytes = file("class2");
    // Lines end in CR LF, so cutting at the CR leaves the first line without its ending.
    return bytes.substr(0, bytes.find('\r'));
  }
};

TEST(GradeCategories, ShowsTheCurrentCategoriesAndAsksForTheFirst) {
  CategoryRig rig("");
  EXPECT_EQ(rig.text(2, 22, 23), "Editing Class : Science");
  EXPECT_EQ(rig.colourAt(2, 22), 11);
  EXPECT_EQ(rig.colourAt(2, 38), 15);
  EXPECT_EQ(rig.text(4, 13, 48),
            "Grade Category 1  TESTS" + std::string(11, ' ') + "Weight  60   %");
  EXPECT_EQ(rig.text(5, 13, 48),
            "Grade Category 2  LABS" + std::string(12, ' ') + "Weight  40   %");
  EXPECT_EQ(rig.text(6, 13, 48), "Grade Category 3 " + std::string(17, ' ') + "Weight  0    %");
  EXPECT_EQ(rig.colourAt(4, 13), 11);
  EXPECT_EQ(rig.colourAt(4, 31), 15);
  EXPECT_EQ(rig.colourAt(4, 47), 11);
  EXPECT_EQ(rig.colourAt(4, 55), 15);
  EXPECT_EQ(rig.colourAt(4, 60), 15);
  EXPECT_EQ(rig.text(10, 10, 31), "Grade Category 1   [          ]");
  EXPECT_EQ(rig.colourAt(10, 10), 11);
  EXPECT_EQ(rig.screen().cursorRow, 10);
  EXPECT_EQ(rig.screen().cursorColumn, 30);

  CategoryRig weight("Tests\r");
  EXPECT_EQ(weight.text(11, 21, 13), "Weight  [   ]");
  EXPECT_EQ(weight.colourAt(11, 21), 11);
  EXPECT_EQ(weight.screen().cursorColumn, 30);
}

TEST(GradeCategories, AWeightMustBeFrom1To100) {
  // Three entries are refused after the name: 150 is above the range, 0 is below it, and a bare
  // Enter gives no weight.
  CategoryRig rig("Tests\r150\r0\r\r");
  EXPECT_EQ(rig.beeps(), 3);
  EXPECT_EQ(rig.text(11, 21, 13), "Weight  [   ]");
  EXPECT_EQ(rig.screen().cursorRow, 11);
  EXPECT_EQ(rig.screen().cursorColumn, 30);
}

TEST(GradeCategories, WeightsMustTotal100) {
  // The bare Enter at the third name ends the entry with 50 + 30 = 80, so the total is refused and
  // the fields are blanked for a new start.
  CategoryRig refused("A\r50\rB\r30\r\r");
  EXPECT_EQ(refused.beeps(), 1);
  EXPECT_EQ(refused.text(18, 10, 44), "Weights must total 100. Please reenter data.");
  EXPECT_EQ(refused.colourAt(18, 10), 15);
  EXPECT_EQ(refused.text(10, 10, 31), "Grade Category 1   [          ]");
  EXPECT_EQ(refused.text(10, 41, 29), std::string(29, ' '));
  for (int row = 11; row <= 15; ++row) EXPECT_EQ(refused.text(row, 10, 60), std::string(60, ' '));
  EXPECT_EQ(refused.screen().cursorRow, 10);
  EXPECT_EQ(refused.screen().cursorColumn, 30);

  CategoryRig accepted("A\r50\rB\r30\r\rHomework\r50\rQuiz, oral\r25\rLab\r25\r");
  EXPECT_EQ(accepted.text(18, 10, 48), "Is this information correct (Y/N) ?             ");
  EXPECT_TRUE(accepted.screen().cursorVisible);
  EXPECT_EQ(accepted.screen().cursorRow, 18);
  EXPECT_EQ(accepted.screen().cursorColumn, 48);

  // The second round gives 50 + 25 + 25 = 100. The name with a comma shows that quoting keeps it
  // one field in the file.
  CategoryRig saved("A\r50\rB\r30\r\rHomework\r50\rQuiz, oral\r25\rLab\r25\ry" + ESC);
  // The last 1 is the student count, which the starting file holds on a line of its own.
  EXPECT_EQ(saved.savedHeading(), "\"Science\",\"Homework\",\"Quiz, oral\",\"Lab\",50,25,25,1");
}

TEST(GradeCategories, AnEmptyNameEndsTheEntry) {
  // The second case names no category at all: its total is 0, yet it is accepted and clears all
  // three.
  struct Case {
    std::string keys;
    std::string heading;
  } cases[] = {
      {"Marks\r100\r\rY", "\"Science\",\"Marks\",\"\",\"\",100,0,0,1"},
      {"\rY", "\"Science\",\"\",\"\",\"\",0,0,0,1"},
  };
  for (const Case& c : cases) {
    CategoryRig rig(c.keys + ESC);
    EXPECT_EQ(rig.savedHeading(), c.heading) << c.keys;
    EXPECT_EQ(rig.beeps(), 0);
  }
}

TEST(GradeCategories, NothingChangesUnlessConfirmed) {
  CategoryRig no("Marks\r100\r\rn");
  EXPECT_EQ(no.text(4, 13, 23), "Grade Category 1  TESTS");
  EXPECT_EQ(no.text(18, 10, 10), std::string(10, ' '));
  EXPECT_EQ(no.screen().cursorRow, 10);

  // ESC, Enter and x are each refused with a beep; the question accepts only Y or N.
  CategoryRig others("Marks\r100\r\r" + ESC + "\rx");
  EXPECT_EQ(others.beeps(), 3);
  EXPECT_EQ(others.screen().cursorColumn, 48);

  const std::string unchanged = "\"Science\",\"TESTS\",\"LABS\",\"\",60,40,0,1";
  // The entry is dropped at three points: N at the question, ESC in a name and ESC in a weight.
  // The ESC added below then leaves the editing menu.
  for (const std::string& keys : {"Marks\r100\r\rN" + ESC, "Mar" + ESC, "Marks\r10" + ESC}) {
    CategoryRig rig(keys + ESC);
    EXPECT_EQ(rig.savedHeading(), unchanged) << keys;
  }
}

}  // namespace
}  // namespace mrv
