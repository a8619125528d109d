// Turns what the terminal sends into keys. The terminal library recognises
// the keys its terminal description names (arrows, function keys); the rest
// arrives character by character and is decoded here: the numeric keypad in
// application mode, Alt with a key, escape sequences nobody described, and
// typed letters beyond ASCII.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/console/keys.h"

namespace mrv {

// One unit from the terminal library: a character, or a key it has already
// recognised.
using TerminalInput = std::variant<char32_t, Key>;

enum class InputWait {
  Block,        // until something arrives
  None,         // only what has already arrived
  EscapeDelay,  // briefly: the rest of a sequence may still be on its way
};

// Reads one unit, waiting as asked; nothing when none came in time.
using InputReader = std::function<std::optional<TerminalInput>(InputWait)>;

class KeyDecoder {
 public:
  explicit KeyDecoder(InputReader read) : read_(std::move(read)) {}
  // The next key. With InputWait::None, nothing unless a key has arrived.
  std::optional<Key> next(InputWait wait);

 private:
  std::optional<TerminalInput> take(InputWait wait);
  Key decode(const TerminalInput& input);
  Key afterEscape();
  Key keypadOrSequence();
  Key restOfSequence(std::optional<TerminalInput> next);

  InputReader read_;
  // A unit read while looking for the end of a sequence that turned out to
  // belong to the next key.
  std::optional<TerminalInput> pending_;
};

// Decodes one character that is not part of an escape sequence: Backspace
// and Enter in the forms terminals send them, ASCII as it is, and a
// character beyond ASCII as its code page 437 byte when the code page holds
// it as a printable character, one that the code page lacks as an
// uncodedCharacterKey, and UNKNOWN for the rest.
Key decodeCharacter(char32_t character);

// The application-mode keypad sequences the decoder takes, so that the
// terminal library can be told to leave them alone.
std::vector<std::string> keypadSequences();

}  // namespace mrv
