// The order of a class's students: as the list gives them, by last name then
// first name, or by first name. Letter case is ignored and an accented
// letter sorts with its base letter (é with e, ß as ss).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mrv {

enum class NameOrder { AsListed, LastName, FirstName };

// "last" or "first"; nullopt for any other word.
std::optional<NameOrder> nameOrderNamed(const std::string& word);

// A student in code page 437, as a class file holds the name, with the two
// parts that ordering looks at.
struct ListedStudent {
  std::string name;
  std::string first;
  std::string last;
};

// The parts of a name that no list column gave: "Last, First" says which is
// which; otherwise the last word is the last name and the rest the first.
ListedStudent studentFromName(const std::string& name);

// The text as it is compared: lower case, accents dropped, ß as ss.
std::string sortingText(const std::string& cp437);

// A stable sort: students that compare equal keep the list's order.
void putInOrder(std::vector<ListedStudent>& students, NameOrder order);

}  // namespace mrv
