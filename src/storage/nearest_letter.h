// The nearest letters that code page 437 holds, for names whose letters it
// lacks (Ł, ø, Ś, ị): what a teacher would write by hand on a form that
// takes no such letter.
#pragma once

#include <optional>
#include <string>

namespace mrv {

// In code page 437: the character itself when the code page has it; else
// its base letter without its marks (Ś gives S, ị gives i), or the letters
// that stand for it (Ł gives L, Œ gives OE, Þ gives Th); a combining mark
// gives nothing. nullopt for a character that has no such letter.
std::optional<std::string> nearestLetters(char32_t character);

// A UTF-8 text in code page 437 with the nearest letters: `text`, and
// whether any letter was replaced; or the first character that has no
// nearest letter (`refused`; NOT_UTF8 for bytes that are not UTF-8).
struct NearestText {
  std::optional<std::string> text;
  bool changed = false;
  char32_t refused = 0;
};
NearestText withNearestLetters(const std::string& utf8);

}  // namespace mrv
