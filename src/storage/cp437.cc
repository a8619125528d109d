/*
 * Translates between code page 437 bytes, Unicode code points and UTF-8, and fits outside text to
 * the screen. Two tables give the code points of the low and high codes, and the way back searches
 * the high one, so both directions share one source. Reading UTF-8 goes through decodeUtf8, one
 * character at a time. From there utf8ToCp437 is strict and fails on the first character without a
 * code, while shownInCp437 puts a question mark in its place and carries on.
 */
#include "storage/cp437.h"

#include <vector>

#include "storage/shown_text.h"

namespace mrv {

namespace {

// Codes 0 to 31 show the PC's graphic glyphs; 127 is the house.
const char32_t LOW[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by code less 128. unicodeToCp437 takes the first match, so a value entered twice would
// make the later code impossible to get back.
const char32_t HIGH[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// The accented letters of code page 437 as a base letter and a combining
// mark, the form some systems write file names and texts in.
struct Composition {
  char32_t base, mark, letter;
};
// The bases are plain letters, so a second mark on a letter already composed finds no entry.
const Composition COMPOSITIONS[] = {
    {'C', 0x0327, 0x00C7}, {'u', 0x0308, 0x00FC}, {'e', 0x0301, 0x00E9},
    {'a', 0x0302, 0x00E2}, {'a', 0x0308, 0x00E4}, {'a', 0x0300, 0x00E0},
    {'a', 0x030A, 0x00E5}, {'c', 0x0327, 0x00E7}, {'e', 0x0302, 0x00EA},
    {'e', 0x0308, 0x00EB}, {'e', 0x0300, 0x00E8}, {'i', 0x0308, 0x00EF},
    {'i', 0x0302, 0x00EE}, {'i', 0x0300, 0x00EC}, {'A', 0x0308, 0x00C4},
    {'A', 0x030A, 0x00C5}, {'E', 0x0301, 0x00C9}, {'o', 0x0302, 0x00F4},
    {'o', 0x0308, 0x00F6}, {'o', 0x0300, 0x00F2}, {'u', 0x0302, 0x00FB},
    {'u', 0x0300, 0x00F9}, {'y', 0x0308, 0x00FF}, {'O', 0x0308, 0x00D6},
    {'U', 0x0308, 0x00DC}, {'a', 0x0301, 0x00E1}, {'i', 0x0301, 0x00ED},
    {'o', 0x0301, 0x00F3}, {'u', 0x0301, 0x00FA}, {'n', 0x0303, 0x00F1},
    {'N', 0x0303, 0x00D1},
};

// Returns 0 when the pair has no entry, which callers can test directly because no letter in the
// table is 0.
char32_t composed(char32_t base, char32_t mark) {
  for (const Composition& c : COMPOSITIONS)
    if (c.base == base && c.mark == mark) return c.letter;
  return 0;
}

}  // namespace

// A malformed or cut-off sequence stands for one replacement character per
// byte, so that what follows it still reads.
char32_t decodeUtf8(std::string_view text, size_t& at) {
  // Unsigned, because a plain char may be negative from 0x80 up and the comparisons below would
  // then go wrong.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = lead >= 0xF0 && lead <= 0xF4  ? 4
               : lead >= 0xE0                ? 3
               : lead >= 0xC2 && lead < 0xE0 ? 2
                                             : 0;
  // A continuation byte with no lead, or a lead of C0 or C1, has length 0. The size test keeps the
  // loop below from reading past the end of the text.
  if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
    ++at;
    return NOT_UTF8;
  }
  // The mask drops the length bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(at + static_cast<size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Steps over the lead alone, so a plain letter found where a continuation byte was due is
      // still read as itself.
      ++at;
      return NOT_UTF8;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // Over-long forms, surrogates and values past U+10FFFF are not characters.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The sequence E0 80 AF would give 0x2F, below the 0x800 that three bytes must reach, and is
  // refused.
  if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
    ++at;
    return NOT_UTF8;
  }
  at += static_cast<size_t>(length);
  return code;
}

char32_t cp437ToUnicode(unsigned char code) {
  if (code < 32) return LOW[code];
  if (code == 127) return 0x2302;
  if (code < 128) return code;
  return HIGH[code - 128];
}

char cp437ToAscii(unsigned char code) {
  if (code >= 32 && code < 127) return static_cast<char>(code);
  char32_t u = cp437ToUnicode(code);
  // The straight lines must be tested before the range below, which contains them and turns what
  // is left, corners and junctions, into a plus.
  if (u == 0x2500 || u == 0x2550) return '-';
  if (u == 0x2502 || u == 0x2551) return '|';
  if (u >= 0x2500 && u <= 0x256C) return '+';
  // Code 0 is a blank in the table but skips the first test, so without this line it would show as
  // a question mark.
  if (code == 0) return ' ';
  return '?';
}

// The size of the code point decides the number of bytes. U+2554 takes three: E2 95 94.
std::string utf8Of(char32_t u) {
  std::string out;
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

// Control bytes come out as their glyphs and so do not survive the way back: byte 1 becomes
// U+263A, which unicodeToCp437 refuses.
std::string cp437ToUtf8(const std::string& text) {
  std::string out;
  for (char c : text) out += utf8Of(cp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<unsigned char> unicodeToCp437(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<unsigned char>(character);
  for (int code = 128; code < 256; ++code)
    if (HIGH[code - 128] == character) return static_cast<unsigned char>(code);
  return std::nullopt;
}

// Works in two passes, since a letter can be looked up only once it is known whether a mark
// follows it. On failure no partial text is returned.
std::optional<std::string> utf8ToCp437(const std::string& text, char32_t* refused) {
  std::vector<char32_t> characters;
  for (size_t at = 0; at < text.size();) {
    char32_t c = decodeUtf8(text, at);
    if (!characters.empty())
      if (char32_t letter = composed(characters.back(), c)) {
        // The mark replaces the letter already taken: e followed by U+0301 leaves a single U+00E9.
        characters.back() = letter;
        continue;
      }
    characters.push_back(c);
  }
  std::string out;
  for (char32_t c : characters) {
    std::optional<unsigned char> code = unicodeToCp437(c);
    if (!code) {
      if (refused) *refused = c;
      return std::nullopt;
    }
    out += static_cast<char>(*code);
  }
  return out;
}

std::string shownInCp437(const std::string& utf8) {
  // Never the code page's glyph for a control byte: its caret form.
  const std::string text = shownText(utf8);
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    // Each decoded character gives exactly one byte, so the size of the result is its width on the
    // screen. Marks are not joined to their letters here.
    const std::optional<unsigned char> code = unicodeToCp437(decodeUtf8(text, at));
    shown += code ? static_cast<char>(*code) : '?';
  }
  return shown;
}

// Cuts after the conversion, so a UTF-8 sequence is never split. With width 6, abcdefg becomes
// ...efg or abc... depending on the end that is cut.
std::string fittedInCp437(const std::string& utf8, size_t width, CutAt cut) {
  const std::string shown = shownInCp437(utf8);
  if (shown.size() <= width) return shown;
  // The dots are themselves cut to the width, so the subtraction below cannot go under zero; width
  // 2 gives two dots and no text.
  const std::string dots = std::string("...").substr(0, width);
  const size_t kept = width - dots.size();
  return cut == CutAt::Start ? dots + shown.substr(shown.size() - kept) : shown.substr(0, kept) + dots;
}

}  // namespace mrv
