#include "pty/minimal_paint.h"

#include <string>

#include "storage/cp437.h"

namespace mrv::pty {

namespace {

// A blank on black shows nothing, whatever its foreground or blinking.
bool visible(const Cell& cell) { return cell.character != ' ' || cell.background != 0; }

size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

size_t digits(int n) { return std::to_string(n).size(); }

// The look of a cell as an SGR state: foreground, reverse, blink.
struct Look {
  int colour = -1;  // -1: the terminal's default after the clear
  bool reverse = false;
  bool blink = false;
  bool operator==(const Look&) const = default;
};

Look lookOf(const Cell& cell) {
  return {cell.colour & 15, cell.background != 0, (cell.colour & BLINK) != 0};
}

// ESC [ p1 ; p2 ... m with only the parts that change.
size_t lookChange(const Look& from, const Look& to) {
  if (from == to) return 0;
  size_t body = 0;
  int parts = 0;
  auto part = [&](size_t length) {
    body += length;
    ++parts;
  };
  if (from.colour != to.colour) part(2);         // 3x or 9x
  if (from.reverse != to.reverse) part(2);       // 47 or 49
  if (from.blink != to.blink) part(1 + !to.blink);  // 5 or 25
  return 3 + body + static_cast<size_t>(parts - 1);
}

}  // namespace

size_t minimalPaintBytes(const ScreenBuffer& screen) {
  size_t bytes = 7;  // ESC [ H ESC [ 2 J
  Look look;
  int cursorRow = 1, cursorColumn = 1;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = screen.at(row, column);
      if (!visible(cell)) continue;
      if (row != cursorRow) {
        bytes += column > 1 ? 4 + digits(row) + digits(column)  // ESC [ r ; c H
                            : 3 + digits(row);                 // ESC [ r H
      } else if (column != cursorColumn) {
        // Blanks over the gap when they cost less than a move, and only
        // when they would not paint the gap in reverse.
        size_t gap = static_cast<size_t>(column - cursorColumn);
        size_t move = 3 + digits(column - cursorColumn);  // ESC [ n C
        bytes += (gap < move && !look.reverse) ? gap : move;
      }
      bytes += lookChange(look, lookOf(cell));
      look = lookOf(cell);
      bytes += utf8Length(cp437ToUnicode(cell.character));
      cursorRow = row;
      cursorColumn = column + 1;
    }
  }
  return bytes;
}

}  // namespace mrv::pty
