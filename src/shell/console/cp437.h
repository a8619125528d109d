// Code page 437, the character set of the data files and of the screens'
// frames, as Unicode code points.
#pragma once

#include <string>

namespace mrv {

char32_t cp437ToUnicode(unsigned char code);
// A plain-ASCII stand-in for terminals without UTF-8: box-drawing characters
// become '+', '-' and '|', other non-ASCII characters '?'.
char cp437ToAscii(unsigned char code);
// Encodes a code page 437 text as UTF-8.
std::string cp437ToUtf8(const std::string& text);

}  // namespace mrv
