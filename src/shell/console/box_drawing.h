// The frames and the title's big letters are drawn in code page 437's box
// characters. A terminal outside UTF-8 has at best its single-line drawing
// set, at worst plain ASCII; both are chosen by the arms of each character.
#pragma once

#include <optional>

namespace mrv {

struct BoxArms {
  bool up = false, down = false, left = false, right = false;
  bool operator==(const BoxArms&) const = default;
};

// Which way the lines of a box character go; empty for any other code.
std::optional<BoxArms> boxArmsOf(unsigned char code);

// A plain-ASCII stand-in that keeps the shape: "/-\" over "\-/" for a
// frame's corners, "|" and "-" for its sides, so big letters stay letters.
char asciiForBox(const BoxArms& arms);

}  // namespace mrv
