// The 25x80 text screen as the program sees it: one cell per position with
// its code page 437 character and colours, plus the cursor. Screens draw into
// this buffer; a terminal back end makes it visible, and tests read it.
#pragma once

#include <array>
#include <string>

namespace mrv {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

// Colours are the PC text colours: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 white, 8..15 their bright forms; 16 added means blink.
constexpr int BLINK = 16;

struct Cell {
  unsigned char character = ' ';
  unsigned char colour = 7;
  unsigned char background = 0;
  bool operator==(const Cell&) const = default;
};

struct ScreenBuffer {
  std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> cells{};
  int cursorRow = 1;  // counted from 1, like everything on screen
  int cursorColumn = 1;
  bool cursorVisible = false;

  Cell& at(int row, int column) {
    return cells[(row - 1) * SCREEN_COLUMNS + (column - 1)];
  }
  const Cell& at(int row, int column) const {
    return cells[(row - 1) * SCREEN_COLUMNS + (column - 1)];
  }
  // The characters of one row, all 80 of them.
  std::string rowText(int row) const;
  // `length` characters of a row from `column`.
  std::string textAt(int row, int column, int length) const;
  void clear();
};

}  // namespace mrv
