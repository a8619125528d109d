/*
 * Checks decoding by a named encoding: one byte string read under three names, byte order marks,
 * and input that must be refused. The results depend on the encodings that the system's iconv
 * supports.
 */
#include "storage/text_encoding.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(DecodeAs, ReadsAnyEncodingThatIconvKnows) {
  // The UTF-16 row gives its length, since its literal would otherwise end at the first NUL.
  const struct {
    std::string bytes, encoding;
    std::optional<std::string> utf8;
    const char* reason;
  } cases[] = {
      {"\xa3ukasz", "windows-1250", "\u0141ukasz", "Ł in Central European Windows"},
      {"\xa3ukasz", "windows-1252", "\u00a3ukasz", "the same byte is £ in Western Windows"},
      {"\xa3ukasz", "ISO-8859-2", "\u0141ukasz", "and Ł in Latin-2"},
      {"\xef\xbb\xbfZo\xc3\xab", "UTF-8", "Zo\u00eb", "a byte order mark goes"},
      {std::string("\xff\xfeZ\0o\0", 6), "UTF-16", "Zo", "UTF-16 by its byte order mark"},
      {"Zo\xc3", "UTF-8", std::nullopt, "cut inside a character"},
      {"Zo\x81", "windows-1252", std::nullopt, "a byte the code page leaves undefined"},
      {"Zo", "no-such-encoding", std::nullopt, "an unknown name"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeAs(c.bytes, c.encoding).utf8, c.utf8) << c.reason;
  // Positions are counted from 1: two good bytes come before the bad one.
  EXPECT_EQ(decodeAs("Zo\x81", "windows-1252").problem, "byte 3 is not text in windows-1252");
  EXPECT_EQ(decodeAs("Zo", "klingon").problem, "the encoding \"klingon\" is not known here");
}

}  // namespace
}  // namespace mrv
