// The real terminal, through curses. This is the only place in the program
// that knows about curses.
#pragma once

#include "shell/console/key_decoder.h"
#include "shell/console/terminal.h"

namespace mrv {

class CursesTerminal : public Terminal {
 public:
  // Takes over the terminal; the destructor gives it back.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const ScreenBuffer& screen) override;
  Key waitKey() override;
  std::optional<Key> pollKey() override;
  void beep() override;
  void screenCleared() override;

  // Gives the terminal back; safe to call more than once, and from the
  // handlers of fatal signals.
  static void restore();

 private:
  void paint();
  std::optional<TerminalInput> readInput(InputWait wait);

  ScreenBuffer shown_;  // the program's screen; its changes are what paint() has to send
  // The painted look the library holds for the terminal, when paintedValid_.
  ScreenBuffer painted_;
  bool paintedValid_ = false;
  bool screenCleared_ = false;
  bool utf8_ = false;
  bool sixteenColours_ = false;
  short blankPair_ = 0;
  KeyDecoder keys_{[this](InputWait wait) { return readInput(wait); }};
};

}  // namespace mrv
