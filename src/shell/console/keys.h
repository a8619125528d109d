// Keys as the screens see them: one character for an ordinary key (a typed
// letter beyond ASCII as its code page 437 byte), or the character 0
// followed by the PC scan code for function, arrow and other extended keys.
#pragma once

#include <string>

namespace mrv {

using Key = std::string;

inline Key extendedKey(unsigned char scanCode) {
  return Key(1, '\0') + static_cast<char>(scanCode);
}

namespace keys {
inline const Key BACKSPACE = "\b";
inline const Key TAB = "\t";
inline const Key ENTER = "\r";
inline const Key ESCAPE = "\x1b";
inline const Key SPACE = " ";
inline const Key F1 = extendedKey(59);
inline const Key F10 = extendedKey(68);
inline const Key HOME = extendedKey(71);
inline const Key UP = extendedKey(72);
inline const Key PAGE_UP = extendedKey(73);
inline const Key LEFT = extendedKey(75);
inline const Key RIGHT = extendedKey(77);
inline const Key END = extendedKey(79);
inline const Key DOWN = extendedKey(80);
inline const Key PAGE_DOWN = extendedKey(81);
inline const Key INSERT = extendedKey(82);
inline const Key DELETE = extendedKey(83);
// Anything the keyboard sends that has no PC meaning (a character code page
// 437 lacks, Alt with a key, F11). Every screen refuses it like any other
// unknown key.
inline const Key UNKNOWN = extendedKey(0);
}  // namespace keys

inline Key functionKey(int n) { return extendedKey(static_cast<unsigned char>(58 + n)); }

// A printable character that code page 437 lacks (Ł, Ś), as typed or
// pasted: UNKNOWN followed by the character in UTF-8. Every screen refuses
// it as it refuses UNKNOWN; a text field takes its nearest letters.
inline Key uncodedCharacterKey(const std::string& utf8) { return keys::UNKNOWN + utf8; }

// The character in UTF-8 when the key is one of those; empty otherwise.
inline std::string uncodedCharacter(const Key& key) {
  return key.size() > keys::UNKNOWN.size() && key.starts_with(keys::UNKNOWN)
             ? key.substr(keys::UNKNOWN.size())
             : std::string();
}

}  // namespace mrv
