#include "shell/console/cp437.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(Cp437, EveryGlyphLeadsBackToItsByte) {
  // Byte 0 shows as a blank, which is byte 32 on the way back.
  EXPECT_EQ(unicodeToCp437(cp437ToUnicode(0)), 32);
  for (int code = 1; code < 256; ++code) {
    unsigned char byte = static_cast<unsigned char>(code);
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(byte)), byte) << code;
  }
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
  for (char32_t character : {U'\u0141', U'\u0151', U'\u20ac', U'\u4e2d', U'\u0080'})
    EXPECT_EQ(unicodeToCp437(character), std::nullopt) << static_cast<unsigned>(character);
}

}  // namespace
}  // namespace mrv
