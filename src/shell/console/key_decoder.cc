#include "shell/console/key_decoder.h"

#include <utility>

#include "storage/cp437.h"

namespace mrv {

namespace {

constexpr char32_t ESCAPE = 27;

// The numeric keypad in application mode sends Escape, "O" and one of these
// characters; each key means what the same key of the main keyboard means.
// "l" is the separator key that some layouts put where the point is.
struct KeypadKey {
  char final;
  const char* key;
};
const KeypadKey KEYPAD[] = {
    {'p', "0"}, {'q', "1"}, {'r', "2"}, {'s', "3"}, {'t', "4"}, {'u', "5"}, {'v', "6"},
    {'w', "7"}, {'x', "8"}, {'y', "9"}, {'n', "."}, {'l', ","}, {'M', "\r"}, {'j', "*"},
    {'k', "+"}, {'m', "-"}, {'o', "/"}, {'X', "="},
};

const char32_t* character(const std::optional<TerminalInput>& input) {
  return input ? std::get_if<char32_t>(&*input) : nullptr;
}

// The parts of an escape sequence: parameters and intermediates, then one
// final character.
bool insideSequence(char32_t c) { return c >= 0x20 && c <= 0x3F; }
bool endsSequence(char32_t c) { return c >= 0x40 && c <= 0x7E; }

}  // namespace

std::optional<Key> KeyDecoder::next(InputWait wait) {
  std::optional<TerminalInput> input = take(wait);
  if (!input) return std::nullopt;
  return decode(*input);
}

std::optional<TerminalInput> KeyDecoder::take(InputWait wait) {
  if (pending_) return std::exchange(pending_, std::nullopt);
  return read_(wait);
}

Key KeyDecoder::decode(const TerminalInput& input) {
  if (const Key* key = std::get_if<Key>(&input)) return *key;
  char32_t c = std::get<char32_t>(input);
  if (c == ESCAPE) return afterEscape();
  return decodeCharacter(c);
}

// Escape alone, or the start of something longer: a terminal sends Alt with
// a key as Escape and that key at once, and the library has already waited
// the escape delay for it. Alt with a key is one key that no screen takes.
Key KeyDecoder::afterEscape() {
  std::optional<TerminalInput> next = take(InputWait::None);
  if (!next) return keys::ESCAPE;
  const char32_t* c = character(next);
  if (c && *c == 'O') return keypadOrSequence();
  if (c && *c == '[') {
    next = take(InputWait::EscapeDelay);
    // The Linux console's F1 to F5 have a second "[" before their letter.
    if (character(next) && *character(next) == '[') next = take(InputWait::EscapeDelay);
    return restOfSequence(std::move(next));
  }
  if (c && *c == ESCAPE) decode(*next);  // Alt with a key that is itself a sequence
  return keys::UNKNOWN;
}

Key KeyDecoder::keypadOrSequence() {
  std::optional<TerminalInput> next = take(InputWait::EscapeDelay);
  if (const char32_t* c = character(next)) {
    for (const KeypadKey& keypad : KEYPAD)
      if (*c == static_cast<char32_t>(keypad.final)) return keypad.key;
  }
  return restOfSequence(std::move(next));
}

// A sequence that no terminal description named (a key with Shift or Ctrl,
// say) is one unknown key, so that none of its characters is typed. A unit
// that cannot be part of it begins the next key.
Key KeyDecoder::restOfSequence(std::optional<TerminalInput> next) {
  for (;;) {
    if (!next) return keys::UNKNOWN;
    const char32_t* c = character(next);
    if (c && endsSequence(*c)) return keys::UNKNOWN;
    if (!c || !insideSequence(*c)) {
      pending_ = std::move(next);
      return keys::UNKNOWN;
    }
    next = take(InputWait::EscapeDelay);
  }
}

Key decodeCharacter(char32_t c) {
  if (c == 127 || c == 8) return keys::BACKSPACE;
  if (c == '\r' || c == '\n') return keys::ENTER;
  if (c < 128) return Key(1, static_cast<char>(c));
  // The code page's glyphs for its control bytes must not type those bytes.
  std::optional<unsigned char> code = unicodeToCp437(c);
  if (code && *code >= 128) return Key(1, static_cast<char>(*code));
  // Beyond the C1 controls, a character the code page lacks is handed on.
  if (!code && c >= 0xA0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF))
    return uncodedCharacterKey(utf8Of(c));
  return keys::UNKNOWN;
}

std::vector<std::string> keypadSequences() {
  std::vector<std::string> sequences;
  for (const KeypadKey& keypad : KEYPAD) sequences.push_back(std::string("\x1bO") + keypad.final);
  return sequences;
}

}  // namespace mrv
