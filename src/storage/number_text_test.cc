/*
 * Pins the exact text numberText gives, including the limits between its plain and exponent forms
 * and its rounding of halves.
 */
#include "storage/number_text.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// 1e-7f and 1.5e-7f lie on either side of the seven-place limit; 9999999.5f is already 10000000 in
// single precision.
TEST(NumberText, WritesSevenSignificantDigitsInBothForms) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0, "0"},          {5, "5"},           {36, "36"},
      {100, "100"},      {-3, "-3"},         {0.5f, ".5"},
      {-0.25f, "-.25"},  {2.5f, "2.5"},      {1234567, "1234567"},
      {9999999, "9999999"}, {12345678, "1.234568E+07"}, {1e8f, "1E+08"},
      {84.25f, "84.25"}, {253.0f / 3, "84.33334"}, {1.0f / 3, ".3333333"},
      {0.1f, ".1"},      {1e-7f, ".0000001"}, {1.5e-7f, "1.5E-07"},
      {1e-8f, "1E-08"},  {-12345678, "-1.234568E+07"}, {9999999.5f, "1E+07"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, RoundsAFollowingFiveUpNotToEven) {
  // 12345665 and 12345675 are exact in single precision.
  EXPECT_EQ(numberText(12345665.0f), "1.234567E+07");
  // Rounding to even would give the same text here; 12345665 is the value that tells the rules
  // apart, as it would become 1.234566E+07.
  EXPECT_EQ(numberText(12345675.0f), "1.234568E+07");
}

}  // namespace
}  // namespace mrv
