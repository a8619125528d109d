// File names are matched whatever their letter case, as the files were
// first written on a system that ignored it. ASCII letters only: the names
// of the data files are ASCII.
#pragma once

#include <string>

namespace mrv {

inline std::string lowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace mrv
