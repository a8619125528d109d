// The 25x80 text screen as the program sees it: one cell per position with
// its code page 437 character and colours, plus the cursor. Screens draw into
// this buffer; a terminal back end makes it visible, and tests read it.
//
// The buffer also keeps, per row, the span of cells that changed since it was
// last painted, so that a back end can leave the rest of the screen alone:
// most keys change a few cells of one row.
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

// The columns of one row that changed, counted from 1; clean when empty.
struct ChangedSpan {
  int first = SCREEN_COLUMNS + 1;
  int last = 0;
  bool empty() const { return first > last; }
  bool operator==(const ChangedSpan&) const = default;
};

class ScreenBuffer {
 public:
  // A new buffer has never been painted: every cell counts as changed.
  ScreenBuffer() { markAllChanged(); }
  ScreenBuffer(const ScreenBuffer&) = default;
  // The cells become those of `other`; the ones that differ count as
  // changed, on top of what changed here before. So copying a screen aside
  // and back again is seen as a change wherever it is one.
  ScreenBuffer& operator=(const ScreenBuffer& other);

  const Cell& at(int row, int column) const { return cells_[indexOf(row, column)]; }
  // Writing a cell with what it already holds changes nothing.
  void set(int row, int column, const Cell& cell);
  // A cell to change in place: it counts as changed whatever is done to it,
  // so reading goes through the const at() and only writing through this.
  Cell& changeAt(int row, int column) {
    markChanged(row, column, column);
    return cells_[indexOf(row, column)];
  }
  // The characters of one row, all 80 of them.
  std::string rowText(int row) const;
  // `length` characters of a row from `column`.
  std::string textAt(int row, int column, int length) const;
  // Every cell blank; the cursor home.
  void clear();
  // The cells that changed in `from` since it was last painted, and its
  // cursor: a back end's copy of the screen follows the program's at the
  // price of what changed.
  void takeChanges(const ScreenBuffer& from);

  const ChangedSpan& changed(int row) const { return changed_[static_cast<size_t>(row - 1)]; }
  // The terminal shows something else than this buffer (it was resized, or
  // covered by a notice): everything is to be painted again.
  void markAllChanged();
  // What is in the buffer is now on the terminal.
  void markPainted();

  int cursorRow = 1;  // counted from 1, like everything on screen
  int cursorColumn = 1;
  bool cursorVisible = false;

 private:
  static size_t indexOf(int row, int column) {
    return static_cast<size_t>((row - 1) * SCREEN_COLUMNS + (column - 1));
  }
  void markChanged(int row, int first, int last);

  std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> cells_{};
  std::array<ChangedSpan, SCREEN_ROWS> changed_{};
};

}  // namespace mrv
