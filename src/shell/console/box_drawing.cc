#include "shell/console/box_drawing.h"

namespace mrv {

namespace {

constexpr unsigned char FIRST_BOX = 0xB3, LAST_BOX = 0xDA;

// The arms of 0xB3 to 0xDA in order: U(p), D(own), L(eft), R(ight).
const char* const ARMS[LAST_BOX - FIRST_BOX + 1] = {
    "UD",   "UDL", "UDL", "UDL",  "DL",  "DL",  "UDL", "UD",  "DL",  "UL",   // B3-BC
    "UL",   "UL",  "DL",  "UR",   "ULR", "DLR", "UDR", "LR",  "UDLR",      // BD-C5
    "UDR",  "UDR", "UR",  "DR",   "ULR", "DLR", "UDR", "LR",  "UDLR",      // C6-CE
    "ULR",  "ULR", "DLR", "DLR",  "UR",  "UR",  "DR",  "DR",  "UDLR",      // CF-D7
    "UDLR", "UL",  "DR",                                                   // D8-DA
};

bool has(const char* arms, char arm) {
  for (; *arms; ++arms)
    if (*arms == arm) return true;
  return false;
}

}  // namespace

std::optional<BoxArms> boxArmsOf(unsigned char code) {
  if (code < FIRST_BOX || code > LAST_BOX) return std::nullopt;
  const char* arms = ARMS[code - FIRST_BOX];
  return BoxArms{has(arms, 'U'), has(arms, 'D'), has(arms, 'L'), has(arms, 'R')};
}

char asciiForBox(const BoxArms& a) {
  const int count = a.up + a.down + a.left + a.right;
  if (count == 4) return '+';
  if (count == 3) return a.up && a.down ? '|' : a.down ? '.' : '\'';
  if (a.up && a.down) return '|';
  if (a.left && a.right) return '-';
  // Corners: the frame's top ones lean in, its bottom ones lean out.
  if (a.down) return a.right ? '/' : '\\';
  return a.right ? '\\' : '/';
}

}  // namespace mrv
