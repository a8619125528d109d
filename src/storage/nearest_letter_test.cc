/*
 * Checks the replacement of letters at two levels: single characters through a table of cases,
 * then whole names, where the changed flag and the refused character matter too.
 */
#include "storage/nearest_letter.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(NearestLetters, KeepsWhatTheCodePageHasAndReplacesTheRest) {
  const struct {
    char32_t character;
    std::optional<std::string> nearest;
    const char* reason;
  } cases[] = {
      {U'a', "a", "plain ASCII stays"},
      {U'\u00e9', "\x82", "é is in code page 437: kept as its own byte"},
      {U'\u00fc', "\x81", "ü likewise"},
      {U'\u015a', "S", "Ś decomposes to S and a mark"},
      {U'\u1ecb', "i", "ị (Vietnamese) to i"},
      {U'\u0107', "c", "ć to c"},
      {U'\u01d5', "U", "Ǖ: marks on marks all go"},
      {U'\u0141', "L", "Ł does not decompose: the table"},
      {U'\u0142', "l", "ł"},
      {U'\u00d8', "O", "Ø"},
      {U'\u00f8', "o", "ø"},
      {U'\u0110', "D", "Đ"},
      {U'\u0111', "d", "đ"},
      {U'\u0152', "OE", "Œ is two letters"},
      {U'\u0153', "oe", "œ"},
      {U'\u00de', "Th", "Þ"},
      {U'\u00fe', "th", "þ"},
      {U'\u0301', "", "a combining acute goes with its letter"},
      {U'\u4e2d', std::nullopt, "a Chinese character has no nearest letter"},
      {U'\u0416', std::nullopt, "nor has Cyrillic Ж"},
  };
  // An empty string and nullopt are different answers: the combining acute is dropped, while the
  // Chinese character is refused. The reason names the failing row.
  for (const auto& c : cases) EXPECT_EQ(nearestLetters(c.character), c.nearest) << c.reason;
}

TEST(NearestLetters, AWholeNameIsWrittenOrItsFirstStrangerNamed) {
  NearestText polish = withNearestLetters("\u0141ukasz Nowak");
  EXPECT_EQ(polish.text, "Lukasz Nowak");
  EXPECT_TRUE(polish.changed);
  NearestText kept = withNearestLetters("Zo\u00eb M\u00fcller");
  // A hex escape takes in every hex digit that follows; the blank and the l end these two.
  EXPECT_EQ(kept.text, "Zo\x89 M\x81ller");  // all in the code page: nothing changed
  EXPECT_FALSE(kept.changed);
  // Nine characters become seven letters, as each of the two marks gives an empty string.
  NearestText decomposed = withNearestLetters("S\u0301wie\u0328tek");  // marks typed apart
  EXPECT_EQ(decomposed.text, "Swietek");
  NearestText refused = withNearestLetters("Li \u674e");
  // One refused character leaves no text at all, not even the "Li " before it.
  EXPECT_FALSE(refused.text);
  EXPECT_EQ(refused.refused, U'\u674e');
}

}  // namespace
}  // namespace mrv
