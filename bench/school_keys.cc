#include "school_keys.h"

namespace mrv::bench {

namespace {

const std::string ENTER = "\r";
const std::string ESCAPE = "\x1b";

std::string digit(int n) { return std::to_string(n); }

}  // namespace

std::string newClassKeys(int slot, int students) {
  std::string keys = "21Class " + digit(slot) + ENTER;
  for (int s = 1; s <= students; ++s) keys += "Student " + digit(slot) + "-" + digit(s) + ENTER;
  // The class menu, then the editing menu of the new class: categories.
  keys += "2" + digit(slot) + "6" + "TESTS\r40\rHOMEWORK\r30\rQUIZZES\r30\rY";
  // Leaving the editing menu saves the class; then back to the main menu.
  return keys + ESCAPE + ESCAPE + ESCAPE;
}

std::string fullReportSetKeys(int slot, int students) {
  // The longest additional comment the field takes.
  const std::string comment =
      "Keeps a tidy notebook, helps others and asks good questions in every lesson";
  std::string keys = "3" + digit(slot) + "1";
  for (int s = 1; s <= students; ++s) {
    keys += "A";
    // All 24 comment fields, each a different comment; the selection then
    // ends by itself.
    for (int field = 0; field < 24; ++field) keys += digit((s + 5 * field) % 28 + 1) + ENTER;
    for (int category = 1; category <= 3; ++category)
      for (int slotNumber = 1; slotNumber <= 8; ++slotNumber)
        keys += digit(60 + (s * 7 + category * 5 + slotNumber * 3) % 41) + ENTER;
    keys += comment + ENTER + "Y";
  }
  return keys + ESCAPE;
}

std::string toClassPrintKeys(int slot, int set) { return "4" + digit(slot) + digit(set) + "2"; }

std::string printClassKeys(int slot, int sets) {
  std::string keys = "4" + digit(slot);
  for (int set = 1; set <= sets; ++set) keys += digit(set) + "2 3 " + ESCAPE;
  return keys + ESCAPE + ESCAPE;
}

}  // namespace mrv::bench
