// Matching a text against a shape, for names that hold the time they were
// made (std::regex trips a false warning of GCC 12 under the sanitizers).
#pragma once

#include <string>

namespace mrv {

// Each '#' of `shape` stands for one digit; every other character for itself.
inline bool hasShape(const std::string& text, const std::string& shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '#' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

}  // namespace mrv
