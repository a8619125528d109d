#include "shell/console/terminal_paint.h"

#include <array>

namespace mrv {

namespace {

// A rough price list in bytes: what matters is that both ways are priced
// alike.
constexpr int MOVE = 6;  // placing the cursor
constexpr int CLEAR_SCREEN = 7;
constexpr int CLEAR_LINE_END = 3;
// Blanks from this many on are skipped with a cursor move instead.
constexpr int LONG_BLANK_RUN = 8;

bool blankOnBlack(const Cell& cell) { return cell.character == ' ' && cell.background == 0; }

using RowMarks = std::array<bool, SCREEN_COLUMNS>;

// One byte per marked cell up to `end` and a cursor move per run; a gap
// shorter than a move is written over.
int runCost(const RowMarks& marks, int end) {
  int cost = 0;
  int lastMarked = -1;
  for (int column = 0; column < end; ++column) {
    if (!marks[column]) continue;
    int gap = column - lastMarked - 1;
    cost += (lastMarked < 0 || gap > MOVE) ? MOVE + 1 : gap + 1;
    lastMarked = column;
  }
  return cost;
}

}  // namespace

PaintedRow paintedRowLook(const ScreenBuffer& screen, int row) {
  PaintedRow look;
  for (int column = 1; column <= SCREEN_COLUMNS; ++column)
    look[column - 1] = screen.at(row, column);
  int column = 1;
  while (column <= SCREEN_COLUMNS) {
    if (!blankOnBlack(screen.at(row, column))) {
      ++column;
      continue;
    }
    int end = column;
    while (end <= SCREEN_COLUMNS && blankOnBlack(screen.at(row, end))) ++end;
    if (column == 1 || end > SCREEN_COLUMNS || end - column >= LONG_BLANK_RUN)
      for (int c = column; c < end; ++c) look[c - 1] = TERMINAL_BLANK;
    column = end;
  }
  return look;
}

ScreenBuffer paintedLook(const ScreenBuffer& screen) {
  ScreenBuffer look = screen;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    const PaintedRow cells = paintedRowLook(screen, row);
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
      look.set(row, column, cells[column - 1]);
  }
  return look;
}

bool clearingIsCheaper(const ScreenBuffer& shown, const ScreenBuffer& next) {
  int changing = 0;
  int clearing = CLEAR_SCREEN;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    RowMarks changed{}, visible{};
    int lastVisible = 0;  // columns from 1; 0 for an empty row
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = next.at(row, column);
      changed[column - 1] = cell != shown.at(row, column);
      visible[column - 1] = cell != TERMINAL_BLANK;
      if (visible[column - 1]) lastVisible = column;
    }
    changing += runCost(changed, lastVisible);
    // What changes after the last visible cell goes with one erase.
    for (int column = lastVisible + 1; column <= SCREEN_COLUMNS; ++column) {
      if (changed[column - 1]) {
        changing += MOVE + CLEAR_LINE_END;
        break;
      }
    }
    clearing += runCost(visible, lastVisible);
  }
  return clearing < changing;
}

}  // namespace mrv
