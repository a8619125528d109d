/*
 * Two first-in, first-out queues hold the script: waitKey() takes from one and pollKey() from the
 * other, so a key meant for printing never answers a blocking wait.
 */
#include "testing/scripted_terminal.h"

namespace mrv {

void ScriptedTerminal::type(const std::string& text) {
  for (char c : text) keys_.push_back(Key(1, c));
}

void ScriptedTerminal::press(const Key& key) { keys_.push_back(key); }

void ScriptedTerminal::press(const std::vector<Key>& keys) {
  for (const Key& key : keys) keys_.push_back(key);
}

void ScriptedTerminal::pressWhilePrinting(const Key& key) {
  printingKeys_.push_back(key);
}

Key ScriptedTerminal::waitKey() {
  if (keys_.empty()) throw ScriptEnded{};
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<Key> ScriptedTerminal::pollKey() {
  // Empty means no key is pressed; unlike waitKey(), it does not end the run.
  if (printingKeys_.empty()) return std::nullopt;
  Key key = printingKeys_.front();
  printingKeys_.pop_front();
  return key;
}

}  // namespace mrv
