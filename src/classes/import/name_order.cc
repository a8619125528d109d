/*
 * Splits names into first and last parts and sorts students by a folded form of them.
 * studentFromName fills the parts, sortingText folds each one, and putInOrder compares the folded
 * pairs. The names themselves are never changed.
 */
#include "classes/import/name_order.h"

#include <algorithm>
#include <tuple>

#include "storage/trimmed.h"

namespace mrv {

namespace {

// The base letters of the code page's accented letters, 128 to 165, one
// row of sixteen codes a line; "" where the code is no letter.
const char* const BASE_LETTERS[] = {
    "c", "u",  "e",  "a", "a", "a", "a", "c", "e", "e", "e", "i", "i", "i", "a", "a",  //
    "e", "ae", "ae", "o", "o", "o", "u", "u", "y", "o", "u", "",  "",  "",  "",  "f",  //
    "a", "i",  "o",  "u", "n", "n"};
// Lies beyond the table, which ends at code 165, and so needs its own branch in sortingText.
constexpr unsigned char SHARP_S = 0xE1;

}  // namespace

std::optional<NameOrder> nameOrderNamed(const std::string& word) {
  if (word == "last") return NameOrder::LastName;
  if (word == "first") return NameOrder::FirstName;
  return std::nullopt;
}

ListedStudent studentFromName(const std::string& name) {
  const size_t comma = name.find(',');
  // "Lee, Al" splits at the first comma into last "Lee" and first "Al"; the name keeps its comma.
  if (comma != std::string::npos)
    return {name, trimmed(name.substr(comma + 1)), trimmed(name.substr(0, comma))};
  const size_t blank = name.find_last_of(' ');
  // A single word serves as both parts, so it has a key in either order.
  if (blank == std::string::npos) return {name, name, name};
  return {name, trimmed(name.substr(0, blank)), name.substr(blank + 1)};
}

std::string sortingText(const std::string& cp437) {
  std::string text;
  for (char byte : cp437) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 'A' && code <= 'Z') {
      text += static_cast<char>(code - 'A' + 'a');
    } else if (code >= 128 && code - 128u < std::size(BASE_LETTERS) &&
               *BASE_LETTERS[code - 128] != '\0') {
      text += BASE_LETTERS[code - 128];
    } else if (code == SHARP_S) {
      text += "ss";
    } else {
      text += byte;
    }
  }
  return text;
}

void putInOrder(std::vector<ListedStudent>& students, NameOrder order) {
  if (order == NameOrder::AsListed) return;
  // The other part breaks ties: "Al Lee" comes before "Bo Lee" by last name.
  auto key = [order](const ListedStudent& s) {
    return order == NameOrder::LastName
               ? std::make_tuple(sortingText(s.last), sortingText(s.first))
               : std::make_tuple(sortingText(s.first), sortingText(s.last));
  };
  std::stable_sort(students.begin(), students.end(),
                   [&](const ListedStudent& a, const ListedStudent& b) { return key(a) < key(b); });
}

}  // namespace mrv
