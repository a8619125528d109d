/*
 * Plays scripted terminal input to a KeyDecoder and compares the keys that come out, and checks
 * decodeCharacter by itself. Case strings pass through typed() into bursts, a Keyboard hands out
 * their units through the decoder's read callback, and decodeAll() gathers keys until a blocking
 * read finds nothing left. No clock runs: the boundary between two bursts stands for the escape
 * delay running out.
 */
#include "shell/console/key_decoder.h"

#include <gtest/gtest.h>

#include <deque>

namespace mrv {
namespace {

using Burst = std::vector<TerminalInput>;

// What the terminal sent, as bursts: the units of one burst arrive together
// (one key press, or keys typed faster than the escape delay); a new burst
// comes only to a blocking read.
class Keyboard {
 public:
  explicit Keyboard(std::vector<Burst> bursts) : bursts_(bursts.begin(), bursts.end()) {}

  std::optional<TerminalInput> read(InputWait wait) {
    // A used-up burst stays at the front until a blocking read drops it, so reads with None or
    // EscapeDelay find nothing there. With Escape and a in separate bursts, the look past Escape
    // comes back empty and gives ESCAPE; the next blocking read moves on and delivers a.
    while (wait == InputWait::Block && !bursts_.empty() && bursts_.front().empty())
      bursts_.pop_front();
    // A blocking read gets here with nothing only when the whole script is used up, which ends the
    // loop in decodeAll().
    if (bursts_.empty() || bursts_.front().empty()) return std::nullopt;
    TerminalInput input = bursts_.front().front();
    bursts_.front().erase(bursts_.front().begin());
    return input;
  }

 private:
  std::deque<Burst> bursts_;
};

std::vector<Key> decodeAll(std::vector<Burst> bursts) {
  Keyboard keyboard(std::move(bursts));
  // The callback holds keyboard by reference, so keyboard must outlive the decoder.
  KeyDecoder decoder([&](InputWait wait) { return keyboard.read(wait); });
  std::vector<Key> keys;
  while (std::optional<Key> key = decoder.next(InputWait::Block)) keys.push_back(*key);
  return keys;
}

std::vector<Burst> typed(const std::vector<std::u32string>& texts) {
  std::vector<Burst> bursts;
  for (const std::u32string& text : texts) bursts.emplace_back(text.begin(), text.end());
  return bursts;
}

TEST(KeyDecoder, KeypadAndEscapeSequences) {
  // How the strings are split is part of each case. In the cut sequence, the 1 after the bracket
  // is skipped as a parameter, but \r cannot belong to a sequence and is kept as pending: the
  // first key is UNKNOWN, the next ENTER, then x.
  struct Case {
    std::vector<std::u32string> bursts;
    std::vector<Key> keys;
    const char* why;
  } cases[] = {
      {{U"\x1bOp", U"\x1bOq", U"\x1bOr", U"\x1bOs", U"\x1bOt", U"\x1bOu", U"\x1bOv", U"\x1bOw",
        U"\x1bOx", U"\x1bOy"},
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
       "keypad digits in application mode are the main digits"},
      {{U"\x1bOn", U"\x1bOl", U"\x1bOX"}, {".", ",", "="}, "point, separator and equals"},
      {{U"\x1bOk", U"\x1bOm", U"\x1bOj", U"\x1bOo"}, {"+", "-", "*", "/"}, "the operators"},
      {{U"\x1bOM"}, {keys::ENTER}, "keypad Enter is Enter, not Escape and letters"},
      {{U"1", U"\r", U"\n"}, {"1", keys::ENTER, keys::ENTER}, "numeric mode sends plain keys"},
      {{U"\x1bOq\x1bOr\x1bOM"}, {"1", "2", keys::ENTER}, "keys typed within the delay stay apart"},
      {{U"\x1b"}, {keys::ESCAPE}, "Escape alone"},
      {{U"\x1b", U"a"}, {keys::ESCAPE, "a"}, "Escape, then a letter after the delay"},
      {{U"\x1b" U"a"}, {keys::UNKNOWN}, "Alt-a is one unknown key, the a is not typed"},
      {{U"\x1bO", U"\x1b["}, {keys::UNKNOWN, keys::UNKNOWN}, "Alt-O and Alt-[ alone"},
      {{U"\x1b\u00e9"}, {keys::UNKNOWN}, "Alt with an accented letter"},
      {{U"\x1b\x1bOq"}, {keys::UNKNOWN}, "Alt with a key that is itself a sequence"},
      {{U"\x1b[1;5P", U"x"}, {keys::UNKNOWN, "x"}, "a sequence no description names is one key"},
      {{U"\x1bO5q"}, {keys::UNKNOWN}, "a keypad key with Ctrl is not a digit"},
      {{U"\x1b[[A"}, {keys::UNKNOWN}, "the Linux console's F1 outside its own description"},
      {{U"\x1b[1\rx"}, {keys::UNKNOWN, keys::ENTER, "x"}, "a cut sequence leaves the next keys"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(typed(c.bursts)), c.keys) << c.why;
}

TEST(KeyDecoder, KeysTheLibraryRecognisedPassThroughButNotAfterAlt) {
  EXPECT_EQ(decodeAll({{keys::F10}, {U'a'}}), (std::vector<Key>{keys::F10, "a"}));
  // F10 shares a burst with Escape, so it is swallowed as the rest of an Alt combination: one key,
  // not two.
  EXPECT_EQ(decodeAll({{U'\x1b', keys::F10}}), std::vector<Key>{keys::UNKNOWN});
  // A unit that cannot belong to a sequence is the next key.
  EXPECT_EQ(decodeAll({{U'\x1b', U'[', keys::UP}}), (std::vector<Key>{keys::UNKNOWN, keys::UP}));
}

TEST(KeyDecoder, PollingGivesNothingUntilAKeyHasArrived) {
  // The empty first burst is a moment with nothing typed: the poll stops at it, the blocking read
  // drops it.
  Keyboard keyboard({{}, {U'\x1b', U'O', U'q'}});
  KeyDecoder decoder([&](InputWait wait) { return keyboard.read(wait); });
  EXPECT_EQ(decoder.next(InputWait::None), std::nullopt);
  EXPECT_EQ(decoder.next(InputWait::Block), "1");
}

TEST(KeyDecoder, CharactersBecomeCodePage437Keys) {
  // An uncoded key is compared whole, with the two zero characters of UNKNOWN in front: U+0141
  // gives 0, 0, C5, 81.
  struct Case {
    char32_t character;
    Key key;
    const char* why;
  } cases[] = {
      {U'a', "a", "ASCII as it is"},
      {127, keys::BACKSPACE, "the Backspace most terminals send"},
      {8, keys::BACKSPACE, "Ctrl-H"},
      {U'\t', keys::TAB, "control keys stay controls"},
      {U'\u00eb', "\x89", "e with diaeresis"},
      {U'\u00fc', "\x81", "u with diaeresis"},
      {U'\u00c9', "\x90", "capital E acute"},
      {U'\u00df', "\xE1", "sharp s"},
      {U'\u00a3', "\x9C", "pound sign"},
      {U'\u2500', "\xC4", "a frame piece is a printable character too"},
      {U'\u0141', uncodedCharacterKey("\xC5\x81"), "L with stroke: handed on to a text field"},
      {U'\u0151', uncodedCharacterKey("\xC5\x91"), "o with double acute too"},
      {U'\u4e2d', uncodedCharacterKey("\xE4\xB8\xAD"), "Chinese too, for the field to refuse"},
      {U'\u0085', keys::UNKNOWN, "a C1 control is no character to hand on"},
      {U'\u263a', uncodedCharacterKey("\xE2\x98\xBA"),
       "the glyph of byte 1 must not type a control byte: a field refuses it"},
      {U'\u2302', uncodedCharacterKey("\xE2\x8C\x82"), "nor that of byte 127 Backspace"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeCharacter(c.character), c.key) << c.why;
}

}  // namespace
}  // namespace mrv
