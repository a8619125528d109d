#include "shell/console/console.h"

namespace mrv {

void Console::setTextMode() {
  colour_ = 7;
  background_ = 0;
  clearScreen();
}

void Console::clearScreen() {
  screen_.clear();
  terminal_.screenCleared();
}

void Console::moveCursor(int row, int column) {
  screen_.cursorRow = row < 1 ? 1 : (row > SCREEN_ROWS ? SCREEN_ROWS : row);
  screen_.cursorColumn =
      column < 1 ? 1 : (column > SCREEN_COLUMNS ? SCREEN_COLUMNS : column);
}

void Console::showCursor() { screen_.cursorVisible = true; }
void Console::hideCursor() { screen_.cursorVisible = false; }

void Console::setColour(int foreground) { colour_ = foreground & 31; }

void Console::setColour(int foreground, int background) {
  colour_ = foreground & 31;
  background_ = background & 7;
}

// A character written in the last column leaves the cursor just past it.
// Text never runs on into the next row: what does not fit is dropped, so
// that an over-long text from a damaged file cannot cover the rows below.
// Only a line end starts the next row; the bottom row never scrolls.
void Console::putCharacter(unsigned char character) {
  if (screen_.cursorColumn > SCREEN_COLUMNS) return;
  screen_.set(screen_.cursorRow, screen_.cursorColumn,
              {character, static_cast<unsigned char>(colour_),
               static_cast<unsigned char>(background_)});
  ++screen_.cursorColumn;
}

void Console::lineEnd() {
  screen_.cursorColumn = 1;
  if (screen_.cursorRow < SCREEN_ROWS) ++screen_.cursorRow;
}

void Console::write(const std::string& text) {
  for (char c : text) putCharacter(static_cast<unsigned char>(c));
}

void Console::writeLine(const std::string& text) {
  write(text);
  lineEnd();
}

void Console::tabTo(int column) {
  if (screen_.cursorColumn > column) lineEnd();
  while (screen_.cursorColumn < column) putCharacter(' ');
}

void Console::beep() { terminal_.beep(); }

void Console::refresh() { show(); }

void Console::show() {
  terminal_.show(screen_);
  screen_.markPainted();
}

Key Console::readKey() {
  for (;;) {
    Key key;
    if (!typedAhead_.empty()) {
      key = typedAhead_.front();
      typedAhead_.pop_front();
    } else {
      key = waitShowingNotice();
    }
    if (cancelArmed_ && key == keys::F10) {
      cancelPending_ = true;
      continue;
    }
    return key;
  }
}

Key Console::waitShowingNotice() {
  if (notice_.empty()) {
    show();
    return terminal_.waitKey();
  }
  const ScreenBuffer drawn = screen_;
  const int colour = colour_, background = background_;
  colour_ = 7;
  background_ = 0;
  moveCursor(SCREEN_ROWS, 1);
  write(std::string(SCREEN_COLUMNS, ' '));
  moveCursor(SCREEN_ROWS, 1);
  write(notice_);
  screen_.cursorRow = drawn.cursorRow;
  screen_.cursorColumn = drawn.cursorColumn;
  colour_ = colour;
  background_ = background;
  notice_.clear();
  show();
  Key key = terminal_.waitKey();
  screen_ = drawn;
  return key;
}

void Console::armCancelKey() {
  cancelArmed_ = true;
  cancelPending_ = false;
}

void Console::disarmCancelKey() {
  cancelArmed_ = false;
  cancelPending_ = false;
}

// Looks at the keyboard without waiting. Keys other than F10 typed during a
// print run are kept, in order, for the screens that come after it.
bool Console::cancelRequested() {
  if (!cancelArmed_) return false;
  while (!cancelPending_) {
    std::optional<Key> key = terminal_.pollKey();
    if (!key) break;
    if (*key == keys::F10)
      cancelPending_ = true;
    else
      typedAhead_.push_back(*key);
  }
  return cancelPending_;
}

}  // namespace mrv
