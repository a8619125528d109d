// Code page 437, the character set of the data files and of the screens'
// frames, as Unicode code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mrv {

char32_t cp437ToUnicode(unsigned char code);
// A plain-ASCII stand-in for terminals without UTF-8: box-drawing characters
// become '+', '-' and '|', other non-ASCII characters '?'.
char cp437ToAscii(unsigned char code);
// Encodes a code page 437 text as UTF-8.
std::string cp437ToUtf8(const std::string& text);
// One character in UTF-8.
std::string utf8Of(char32_t character);
// The replacement character, which bytes that are not UTF-8 read as.
constexpr char32_t NOT_UTF8 = 0xFFFD;
// The character that starts at `text[at]`; `at` moves past it. NOT_UTF8 for
// a malformed, over-long or surrogate sequence.
char32_t decodeUtf8(std::string_view text, size_t& at);

// The code of a printable character that code page 437 holds: 32 to 126 and
// 128 to 255. The control codes 0 to 31 and 127 show glyphs, but a glyph
// such as U+263A gives no code, so no control byte can be typed or read in.
std::optional<unsigned char> unicodeToCp437(char32_t character);

// A UTF-8 text in code page 437. A letter written as a base letter and a
// combining accent counts as the accented letter. Fails on bytes that are
// not UTF-8 and on a character that unicodeToCp437 refuses; *refused then
// holds that character (U+FFFD for bytes that are not UTF-8).
std::optional<std::string> utf8ToCp437(const std::string& text, char32_t* refused = nullptr);

// A UTF-8 text from outside (a file or folder name, a message) as the
// screen shows it, in code page 437: a control byte in caret form and bytes
// that are not UTF-8 by their number (see shownText), a character that the
// code page lacks as '?'.
std::string shownInCp437(const std::string& utf8);
// The same in at most `width` characters: a longer text gives up its start
// (a path, whose end says most) or its end for "...".
enum class CutAt { Start, End };
std::string fittedInCp437(const std::string& utf8, size_t width, CutAt cut);

}  // namespace mrv
