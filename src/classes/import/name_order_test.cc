/*
 * Checks the sorting of students through a table of cases, each run through the helper ordered. It
 * takes every name through studentFromName and putInOrder, so the splitting of names is tested
 * along with the order.
 */
#include "classes/import/name_order.h"

#include <gtest/gtest.h>

#include "storage/cp437.h"

namespace mrv {
namespace {

// UTF-8 names in, the order out in UTF-8.
std::vector<std::string> ordered(const std::vector<std::string>& names, NameOrder order) {
  std::vector<ListedStudent> students;
  // The result is dereferenced unchecked, so every name in the table must exist in code page 437.
  for (const std::string& name : names) students.push_back(studentFromName(*utf8ToCp437(name)));
  putInOrder(students, order);
  std::vector<std::string> result;
  for (const ListedStudent& s : students) result.push_back(cp437ToUtf8(s.name));
  return result;
}

// Literals are split after \x9F because a following "e" would count as a hexadecimal digit of the
// escape. In that case "strasse" sorts before "strauss", and the two equal last names fall back on
// Bo before Cy.
TEST(NameOrder, SortsByLastOrFirstNameIgnoringCaseAndAccents) {
  struct Case {
    std::string why;
    std::vector<std::string> names;
    NameOrder order;
    std::vector<std::string> expected;
  } cases[] = {
      {"last name, then first name", {"Cy Zhou", "bo lee", "Al Lee"}, NameOrder::LastName,
       {"Al Lee", "bo lee", "Cy Zhou"}},
      {"an accented letter sorts with its base letter",
       {"Al Ezra", "Bo \xC3\x89mond", "Cy Dahl"}, NameOrder::LastName,
       {"Cy Dahl", "Bo \xC3\x89mond", "Al Ezra"}},
      {"\xC3\x9F sorts as ss", {"Al Strauss", "Bo Stra\xC3\x9F" "e", "Cy Strasse"},
       NameOrder::LastName, {"Bo Stra\xC3\x9F" "e", "Cy Strasse", "Al Strauss"}},
      {"\"Last, First\" counts as last name, first name", {"Zhou, Amy", "Bo Lee", "Lee, Al"},
       NameOrder::LastName, {"Lee, Al", "Bo Lee", "Zhou, Amy"}},
      {"the last word is the last name", {"Mary Ann Zhou", "Jo van Dyk"}, NameOrder::LastName,
       {"Jo van Dyk", "Mary Ann Zhou"}},
      {"first name", {"\xC3\x89mile Zola", "Ada Wu", "eve Adams", "Zhou, Amy"},
       NameOrder::FirstName, {"Ada Wu", "Zhou, Amy", "\xC3\x89mile Zola", "eve Adams"}},
      {"equal names keep the list's order", {"Al Lee", "AL LEE", "al lee"}, NameOrder::LastName,
       {"Al Lee", "AL LEE", "al lee"}},
      {"as listed changes nothing", {"Cy", "Al"}, NameOrder::AsListed, {"Cy", "Al"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ordered(c.names, c.order), c.expected) << c.why;
}

}  // namespace
}  // namespace mrv
