// Text screen and keyboard services. Every screen of the program draws and
// reads keys through this class only; it keeps the screen buffer and hands it
// to the terminal back end whenever the program waits for the user.
#pragma once

#include <deque>
#include <string>

#include "shell/console/keys.h"
#include "shell/console/screen_buffer.h"
#include "shell/console/terminal.h"

namespace mrv {

class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  void setTextMode();
  void clearScreen();
  void moveCursor(int row, int column);
  void showCursor();
  void hideCursor();
  void setColour(int foreground);
  void setColour(int foreground, int background);
  void write(const std::string& text);
  void writeLine(const std::string& text);
  void tabTo(int column);
  void beep();

  // Waits for one key (shows the screen first). A blocking read: an idle
  // program uses no processor time.
  Key readKey();

  // While armed, F10 is held back from readKey and reported by
  // cancelRequested(), which the printing code asks between output steps.
  void armCancelKey();
  void disarmCancelKey();
  bool cancelRequested();

  // A line for row 25 of whatever screen next waits for a key (where the
  // printing went, where a copy was kept): shown over that row until the
  // key comes, then the row is as the screen drew it. A later notice
  // replaces one not yet shown.
  void showNoticeUntilKey(const std::string& text) { notice_ = text; }
  const std::string& pendingNotice() const { return notice_; }

  // Pushes the buffer to the terminal without waiting for a key.
  void refresh();

  int colour() const { return colour_; }
  int background() const { return background_; }
  const ScreenBuffer& screen() const { return screen_; }

 private:
  void putCharacter(unsigned char character);
  void lineEnd();
  // Hands the buffer to the terminal, which then holds all its changes.
  void show();
  Key waitShowingNotice();

  Terminal& terminal_;
  ScreenBuffer screen_;
  int colour_ = 7;
  int background_ = 0;
  bool cancelArmed_ = false;
  bool cancelPending_ = false;
  std::deque<Key> typedAhead_;
  std::string notice_;
};

}  // namespace mrv
