// The text of a single-precision number as it appears on screen and in data
// files: up to 7 significant digits, no leading zero before the point, and
// an exponent form for values too large or too small for that.
#pragma once

#include <string>

namespace mrv {

std::string numberText(float value);

// The exact decimal digits of `value` rounded half away from zero to
// `significant` digits. `digits` never has trailing zeros (it is "0" for zero);
// the value is 0.d1d2d3... times ten to the power `exponent`.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
DecimalDigits roundToSignificant(double value, int significant);

// Adds one in the last place of a string of decimal digits, carrying as far
// as needed; returns true when the carry ran out of digits and a leading
// "1" was added ("99" becomes "100").
bool incrementDigits(std::string& digits);

}  // namespace mrv
