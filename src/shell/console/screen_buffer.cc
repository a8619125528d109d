/*
 * Keeps the cells of the text screen together with one span of changed columns per row.
 * Whole-screen operations compare cells before they mark anything, so a span reaches from the
 * first real difference to the last. Spans only widen until markPainted() empties them or
 * markAllChanged() sets them to the full row. A back end's copy follows the program's buffer
 * through takeChanges(), which reads those spans.
 */
#include "shell/console/screen_buffer.h"

#include <algorithm>

namespace mrv {

namespace {

// White on black, so a space in another colour is not blank to clear().
const Cell BLANK{};

}  // namespace

ScreenBuffer& ScreenBuffer::operator=(const ScreenBuffer& other) {
  if (this == &other) return *this;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    const auto mine = cells_.begin() + static_cast<std::ptrdiff_t>(indexOf(row, 1));
    const auto theirs = other.cells_.begin() + static_cast<std::ptrdiff_t>(indexOf(row, 1));
    const auto [mineAt, theirsAt] = std::mismatch(mine, mine + SCREEN_COLUMNS, theirs);
    if (mineAt == mine + SCREEN_COLUMNS) continue;
    // This needs no lower bound: the mismatch found above stops it at the latest. The row is
    // copied only afterwards, as the comparison needs the old cells.
    int last = SCREEN_COLUMNS;
    while (cells_[indexOf(row, last)] == other.at(row, last)) --last;
    markChanged(row, static_cast<int>(mineAt - mine) + 1, last);
    std::copy(theirs, theirs + SCREEN_COLUMNS, mine);
  }
  cursorRow = other.cursorRow;
  cursorColumn = other.cursorColumn;
  cursorVisible = other.cursorVisible;
  return *this;
}

void ScreenBuffer::set(int row, int column, const Cell& cell) {
  Cell& current = cells_[indexOf(row, column)];
  if (current == cell) return;
  current = cell;
  markChanged(row, column, column);
}

std::string ScreenBuffer::rowText(int row) const {
  return textAt(row, 1, SCREEN_COLUMNS);
}

std::string ScreenBuffer::textAt(int row, int column, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= SCREEN_COLUMNS; ++c)
    text += static_cast<char>(at(row, c).character);
  return text;
}

void ScreenBuffer::clear() {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    // The cells are read directly because the non-const at() would mark each one it looks at.
    int first = 1, last = SCREEN_COLUMNS;
    while (first <= last && cells_[indexOf(row, first)] == BLANK) ++first;
    while (last >= first && cells_[indexOf(row, last)] == BLANK) --last;
    if (first <= last) markChanged(row, first, last);
  }
  cells_.fill(BLANK);
  cursorRow = 1;
  cursorColumn = 1;
}

void ScreenBuffer::takeChanges(const ScreenBuffer& from) {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    const ChangedSpan& span = from.changed(row);
    // An empty span is 81 to 0, so the loop does not run. Going through set() marks here only the
    // cells that differ; the spans of `from` stay until its owner calls markPainted().
    for (int column = span.first; column <= span.last; ++column)
      set(row, column, from.at(row, column));
  }
  cursorRow = from.cursorRow;
  cursorColumn = from.cursorColumn;
  cursorVisible = from.cursorVisible;
}

void ScreenBuffer::markChanged(int row, int first, int last) {
  ChangedSpan& span = changed_[static_cast<size_t>(row - 1)];
  span.first = std::min(span.first, first);
  span.last = std::max(span.last, last);
}

void ScreenBuffer::markAllChanged() { changed_.fill({1, SCREEN_COLUMNS}); }

void ScreenBuffer::markPainted() { changed_.fill({}); }

}  // namespace mrv
