/*
 * Checks the table of box characters in two ways: known frames are turned into ASCII and compared
 * as whole strings, and all 256 codes are tried to see which have arms.
 */
#include "shell/console/box_drawing.h"

#include <gtest/gtest.h>

#include <string>

namespace mrv {
namespace {

std::string inAscii(const std::string& cp437) {
  std::string text;
  // The loop variable is unsigned because codes from 0x80 up would be negative in a signed char.
  // Codes without arms pass through unchanged.
  for (unsigned char c : cp437) text += boxArmsOf(c) ? asciiForBox(*boxArmsOf(c)) : char(c);
  return text;
}

TEST(BoxDrawing, KeepsTheShapeInAscii) {
  struct Case {
    std::string cp437;
    std::string ascii;
  } cases[] = {
      {"\xC9\xCD\xCD\xBB", "/--\\"},  // a double frame's top
      {"\xC8\xCD\xCD\xBC", "\\--/"},  // and its bottom
      {"\xDA\xC4\xBF\xC0\xC4\xD9", "/-\\\\-/"},  // single lines alike
      {"\xBA\xB3", "||"},
      {"\xCB\xCA\xCC\xB9\xCE\xC5", ".'||++"},
      {"abc \xB0", "abc \xB0"},  // no box character
  };
  for (const Case& c : cases) EXPECT_EQ(inAscii(c.cp437), c.ascii);
}

TEST(BoxDrawing, ArmsOfTheWholeRange) {
  int boxes = 0;
  for (int code = 0; code < 256; ++code) {
    const std::optional<BoxArms> arms = boxArmsOf(static_cast<unsigned char>(code));
    if (!arms) continue;
    ++boxes;
    EXPECT_GE(arms->up + arms->down + arms->left + arms->right, 2) << code;
  }
  // 0xB3 to 0xDA is 40 codes. Without this count the loop would also pass if no code had arms.
  EXPECT_EQ(boxes, 0xDA - 0xB3 + 1);
  EXPECT_EQ(boxArmsOf(0xD1), (BoxArms{false, true, true, true}));  // a tee that points down
  EXPECT_EQ(boxArmsOf(0xBD), (BoxArms{true, false, true, false}));
}

}  // namespace
}  // namespace mrv
