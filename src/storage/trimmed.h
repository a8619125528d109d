// A text without the blanks at its two ends, as typed or saved by hand.
#pragma once

#include <string>

namespace mrv {

inline std::string trimmed(const std::string& text, const char* blanks = " \t") {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace mrv
