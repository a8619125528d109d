// A terminal for tests: keys come from a script, beeps are counted, and the
// screen is the console's own buffer. When the script runs out, waitKey()
// throws ScriptEnded so that a test can stop a run and look at the result.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "shell/console/terminal.h"

namespace mrv {

struct ScriptEnded {};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;

  // Each character of `text` is one key.
  void type(const std::string& text);
  void press(const Key& key);
  void press(const std::vector<Key>& keys);
  // Keys seen only by the non-blocking look at the keyboard (pollKey), as a
  // key pressed while the printer is busy would be.
  void pressWhilePrinting(const Key& key);

  int beeps() const { return beeps_; }
  size_t keysLeft() const { return keys_.size(); }
  // The screen as it was last shown (each wait for a key shows it).
  const ScreenBuffer& lastShown() const { return shown_; }

  void show(const ScreenBuffer& screen) override { shown_ = screen; }
  Key waitKey() override;
  std::optional<Key> pollKey() override;
  void beep() override { ++beeps_; }

 private:
  std::deque<Key> keys_;
  std::deque<Key> printingKeys_;
  ScreenBuffer shown_;
  int beeps_ = 0;
};

}  // namespace mrv
