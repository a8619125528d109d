#include "shell/console/screen_buffer.h"

namespace mrv {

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
  cells.fill(Cell{});
  cursorRow = 1;
  cursorColumn = 1;
}

}  // namespace mrv
