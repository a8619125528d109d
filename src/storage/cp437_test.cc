#include "storage/cp437.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(UnicodeToCp437, EveryPrintableCodeComesBackAndNoControlCode) {
  std::string printable;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    std::optional<unsigned char> back = unicodeToCp437(cp437ToUnicode(byte));
    if (code < 32 || code == 127) {
      // Code 0 shows as a blank, which gives the blank's own code.
      EXPECT_EQ(back, code == 0 ? std::optional<unsigned char>(' ') : std::nullopt) << code;
    } else {
      EXPECT_EQ(back, byte) << code;
      // Collects the 223 codes that survive, to send them through UTF-8 as one text below.
      printable += static_cast<char>(byte);
    }
  }
  // The UTF-8 the screens and the export write reads back as the same bytes.
  EXPECT_EQ(utf8ToCp437(cp437ToUtf8(printable)), printable);
  // The loop asks with glyphs, such as U+25CB for code 9; these two ask with the control values
  // themselves.
  EXPECT_FALSE(unicodeToCp437(U'\t').has_value());
  EXPECT_FALSE(unicodeToCp437(0x7F).has_value());
}

// Some literals are split in two because a hex escape takes in every hex digit after it: "\x87"
// followed directly by "a" would be read as one longer number.
TEST(Utf8ToCp437, Cases) {
  struct Case {
    std::string why;
    std::string utf8;
    std::optional<std::string> cp437;
    // The character reported on failure, or 0 where the text converts.
    char32_t refused;
  } cases[] = {
      {"plain ASCII", "Amy Zhou", "Amy Zhou", 0},
      {"one letter the code page lacks refuses the whole text",
       "Jos\xC3\xA9 Mu\xC3\xB1oz \xC3\x87" "a\xC4\x9F", std::nullopt, 0x011F},
      {"letters the code page holds", "Jos\xC3\xA9 Mu\xC3\xB1oz, \xC3\x9C" "ber",
       "Jos\x82 Mu\xA4oz, \x9A" "ber", 0},
      {"a base letter and a combining accent are one letter", "Jose\xCC\x81 Nin\xCC\x83o",
       "Jos\x82 Ni\xA4o", 0},
      {"a combining accent with no such letter is refused", "x\xCC\x81", std::nullopt, 0x0301},
      {"a letter the code page lacks", "\xC5\x81ukasz", std::nullopt, 0x0141},
      {"a character outside the basic plane", "A\xF0\x9F\x98\x80", std::nullopt, 0x1F600},
      {"a tab is a control character", "a\tb", std::nullopt, U'\t'},
      {"a line break is a control character", "a\r\nb", std::nullopt, U'\r'},
      {"a byte that is not UTF-8", "Jos\xE9", std::nullopt, 0xFFFD},
      {"an overlong form", "\xC0\xAF", std::nullopt, 0xFFFD},
      {"a surrogate", "\xED\xA0\x80", std::nullopt, 0xFFFD},
      {"a sequence cut short", "ab\xE2\x94", std::nullopt, 0xFFFD},
      {"the empty text", "", "", 0},
  };
  for (const Case& c : cases) {
    // Reset for each case, so that a success also shows that the conversion leaves it untouched.
    char32_t refused = 0;
    EXPECT_EQ(utf8ToCp437(c.utf8, &refused), c.cp437) << c.why;
    EXPECT_EQ(refused, c.refused) << c.why;
  }
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
  // U+0080 is among them because a code point is not a byte value: byte 128 is the letter U+00C7.
  for (char32_t character : {U'\u0141', U'\u0151', U'\u20ac', U'\u4e2d', U'\u0080'})
    EXPECT_EQ(unicodeToCp437(character), std::nullopt) << static_cast<unsigned>(character);
}

// Names from outside fit their place on the screen, counted in screen
// characters, not in bytes.
TEST(FittedInCp437, ShowsWhatFitsAndCutsTheRest) {
  struct Case {
    std::string utf8;
    size_t width;
    CutAt cut;
    std::string shown;
  } cases[] = {
      {"abcdef", 6, CutAt::Start, "abcdef"},                 // fits exactly
      {"abcdefg", 6, CutAt::Start, "...efg"},                // a path keeps its end
      {"abcdefg", 6, CutAt::End, "abc..."},                  // a name keeps its start
      {"Jos\xC3\xA9", 4, CutAt::End, "Jos\x82"},            // two bytes, one character
      {"\xE6\x97\xA5\xFF", 8, CutAt::Start, "?\\xff"},      // not in the code page; not UTF-8
      {"abcdef", 2, CutAt::Start, ".."},                     // no room even for the dots
      {"abcdef", 0, CutAt::End, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8 + " in " + std::to_string(c.width));
    EXPECT_EQ(fittedInCp437(c.utf8, c.width, c.cut), c.shown);
  }
  // A control byte in caret form, never as the code page's glyph for it.
  EXPECT_EQ(shownInCp437("a\tb\xC3\xA9\x1B"), "a^Ib\x82^[");
}

}  // namespace
}  // namespace mrv
