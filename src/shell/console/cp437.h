// Code page 437, the character set of the data files and of the screens'
// frames, as Unicode code points.
#pragma once

#include <optional>
#include <string>

namespace mrv {

char32_t cp437ToUnicode(unsigned char code);
// The code page 437 byte whose glyph is `character`, if it has one. ASCII
// maps to itself, so the glyphs of the control bytes come back as those
// bytes: a caller that wants only printable text refuses codes below 32 and
// 127.
std::optional<unsigned char> unicodeToCp437(char32_t character);
// A plain-ASCII stand-in for terminals without UTF-8: box-drawing characters
// become '+', '-' and '|', other non-ASCII characters '?'.
char cp437ToAscii(unsigned char code);
// Encodes a code page 437 text as UTF-8.
std::string cp437ToUtf8(const std::string& text);

}  // namespace mrv
