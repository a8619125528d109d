/*
 * Turns a float into text in two stages: roundToSignificant reduces it to at most seven decimal
 * digits and a power of ten, and numberText lays those digits out plainly or with an exponent.
 * incrementDigits carries the rounding through the kept digits.
 */
#include "storage/number_text.h"

#include <cmath>
#include <cstdio>

namespace mrv {

// An empty string becomes "1" and returns true, as when the carry passes through nines alone.
bool incrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

DecimalDigits roundToSignificant(double value, int significant) {
  DecimalDigits result;
  if (value == 0 || !std::isfinite(value)) {
    result.digits = "0";
    return result;
  }
  result.negative = value < 0;
  // glibc prints the exact binary value, so the digits below are exact and
  // the rounding rule is ours, not the C library's.
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.60e", std::fabs(value));
  std::string text(buffer);
  size_t e = text.find('e');
  std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
  // One more than the printed exponent, because the digits are read as 0.d1d2...: 84.25 prints as
  // 8.425e+01 and gives "8425" with exponent 2.
  int exponent = std::atoi(text.c_str() + e + 1) + 1;

  std::string kept = mantissa.substr(0, static_cast<size_t>(significant));
  if (mantissa[static_cast<size_t>(significant)] >= '5' && incrementDigits(kept)) {
    // With seven digits, "9999999" has become "10000000"; dropping the last zero and raising the
    // exponent keeps the value and the length.
    kept.pop_back();
    ++exponent;
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  result.digits = kept;
  result.exponent = exponent;
  return result;
}

std::string numberText(float value) {
  DecimalDigits d = roundToSignificant(value, 7);
  if (d.digits == "0") return "0";
  std::string sign = d.negative ? "-" : "";
  int count = static_cast<int>(d.digits.size());
  int placesAfterPoint = count - d.exponent;
  // 1e-7 has the digit "1" and exponent -6, so it needs 7 places and stays plain; 1.5e-7 needs 8
  // and takes the exponent form.
  if (d.exponent > 7 || placesAfterPoint > 7) {
    std::string text = sign + d.digits.substr(0, 1);
    if (count > 1) text += "." + d.digits.substr(1);
    int power = d.exponent - 1;
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", power < 0 ? '-' : '+',
                  power < 0 ? -power : power);
    return text + exponentText;
  }
  if (d.exponent <= 0)
    return sign + "." + std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
  if (count <= d.exponent)
    return sign + d.digits + std::string(static_cast<size_t>(d.exponent - count), '0');
  return sign + d.digits.substr(0, static_cast<size_t>(d.exponent)) + "." +
         d.digits.substr(static_cast<size_t>(d.exponent));
}

}  // namespace mrv
