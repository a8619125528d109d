/*
 * Checks which cells a ScreenBuffer reports as changed after different kinds of write, and how a
 * copy follows another buffer through takeChanges(). The table cases start from painted(), a
 * buffer with known text and no marks, apply one write and compare the result of spans(), which
 * renders the marks as text.
 */
#include "shell/console/screen_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mrv {
namespace {

// Differs from every cell that painted() sets up, so writing it there counts as a change.
const Cell YELLOW_A{'A', 14, 0};

// Row 3 holds "abc" from column 5, the rest is blank; nothing is pending.
ScreenBuffer painted() {
  ScreenBuffer screen;
  for (int column = 5; column <= 7; ++column)
    screen.set(3, column, {static_cast<unsigned char>('a' + column - 5), 7, 0});
  // A new buffer counts as changed everywhere; without this the cases would report all 25 rows.
  screen.markPainted();
  return screen;
}

// "row:first-last" for every row with a change, in order.
std::string spans(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    const ChangedSpan& span = screen.changed(row);
    if (span.empty()) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(row) + ":" + std::to_string(span.first) + "-" +
            std::to_string(span.last);
  }
  return text;
}

TEST(ScreenBufferChanges, EachWriteMarksTheCellsItChangedAndNoOthers) {
  struct Case {
    const char* what;
    std::function<void(ScreenBuffer&)> write;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"one new cell", [](ScreenBuffer& s) { s.set(10, 40, YELLOW_A); }, "10:40-40"},
      {"a cell written with what it holds", [](ScreenBuffer& s) { s.set(3, 5, {'a', 7, 0}); },
       ""},
      {"a colour alone", [](ScreenBuffer& s) { s.set(3, 6, {'b', 15, 0}); }, "3:6-6"},
      {"a cell changed in place", [](ScreenBuffer& s) { s.changeAt(4, 12).colour = 15; }, "4:12-12"},
      {"cells apart on one row: one span over both",
       [](ScreenBuffer& s) {
         // The span has to grow towards the left as well: 70-70 becomes 2-70, taking in the
         // untouched cells between.
         s.set(3, 70, YELLOW_A);
         s.set(3, 2, YELLOW_A);
       },
       "3:2-70"},
      {"the corners", [](ScreenBuffer& s) {
         s.set(1, 1, YELLOW_A);
         s.set(25, 80, YELLOW_A);
       },
       "1:1-1 25:80-80"},
      {"clearing: only what was not blank",
       [](ScreenBuffer& s) {
         s.set(20, 1, YELLOW_A);
         // Settles the A first, so that the marks seen afterwards come from clear() alone.
         s.markPainted();
         s.clear();
       },
       "3:5-7 20:1-1"},
      {"clearing and drawing the same again still counts as a change",
       [](ScreenBuffer& s) {
         // Marks columns 5 to 7; writing the a back afterwards does not take its mark away.
         s.clear();
         s.set(3, 5, {'a', 7, 0});
       },
       "3:5-7"},
      {"copied over: where the cells differ",
       [](ScreenBuffer& s) {
         ScreenBuffer other = s;
         other.set(3, 6, YELLOW_A);
         other.set(9, 80, YELLOW_A);
         // With the marks of the source wiped, the expected spans can come only from comparing
         // cells, not from copying marks.
         other.markPainted();
         s = other;
       },
       "3:6-6 9:80-80"},
      {"a cursor that moves, shows or hides changes no cell",
       [](ScreenBuffer& s) {
         s.cursorRow = 12;
         s.cursorVisible = true;
       },
       ""},
      {"a resize or a notice over it: everything", [](ScreenBuffer& s) { s.markAllChanged(); },
       "1:1-80 2:1-80 3:1-80 4:1-80 5:1-80 6:1-80 7:1-80 8:1-80 9:1-80 10:1-80 11:1-80 "
       "12:1-80 13:1-80 14:1-80 15:1-80 16:1-80 17:1-80 18:1-80 19:1-80 20:1-80 21:1-80 "
       "22:1-80 23:1-80 24:1-80 25:1-80"},
  };
  for (const Case& c : cases) {
    // A fresh buffer for each case, so that marks and cells do not carry over.
    ScreenBuffer screen = painted();
    c.write(screen);
    EXPECT_EQ(spans(screen), c.expected) << c.what;
  }
}

TEST(ScreenBufferChanges, ANewBufferIsAllChangedAndAPaintLeavesItClean) {
  ScreenBuffer screen;
  EXPECT_EQ(screen.changed(1), (ChangedSpan{1, SCREEN_COLUMNS}));
  EXPECT_EQ(screen.changed(SCREEN_ROWS), (ChangedSpan{1, SCREEN_COLUMNS}));
  screen.markPainted();
  EXPECT_EQ(spans(screen), "");
}

// A back end's copy takes the marked cells only, and marks in itself only
// those that differ from what it held.
TEST(ScreenBufferChanges, TakingChangesCopiesTheMarkedCellsAndTheCursor) {
  ScreenBuffer program = painted();
  ScreenBuffer copy = program;
  copy.markPainted();
  program.set(3, 5, {'z', 7, 0});
  program.set(3, 7, {'c', 7, 0});  // as it was: not marked
  program.cursorRow = 4;
  program.cursorColumn = 9;
  program.cursorVisible = true;
  // The source is taken as const, so its own marks stay until markPainted() is called on it.
  copy.takeChanges(program);
  EXPECT_EQ(copy.textAt(3, 5, 3), "zbc");
  EXPECT_EQ(spans(copy), "3:5-5");
  EXPECT_EQ(copy.cursorRow, 4);
  EXPECT_EQ(copy.cursorColumn, 9);
  EXPECT_TRUE(copy.cursorVisible);
}

}  // namespace
}  // namespace mrv
