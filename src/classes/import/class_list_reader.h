// A class list from a spreadsheet, read into the students of a new class:
// the encoding and the separator found, the name columns found from the
// header line, and every line that cannot be taken named.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classes/import/name_order.h"
#include "storage/text_encoding.h"
#include "storage/trimmed.h"

namespace mrv {

constexpr int CLASS_NAME_LENGTH = 20;
constexpr int STUDENT_NAME_LENGTH = 25;
// A refusal names at most this many lines, then their count.
constexpr int MOST_FAULTS_NAMED = 50;

struct ParsedClassList {
  std::vector<ListedStudent> students;  // names in code page 437
  TextEncoding encoding = TextEncoding::Utf8;
};

// Why a list, or one of its lines, cannot be taken: one line of text each.
struct ListRefused {
  std::vector<std::string> reasons;
  int lines = 0;  // how many of them are lines that cannot be taken
};

// Throws ListRefused. The names are trimmed; a leading ' before =, +, - or
// @, which keeps a spreadsheet from running the cell, is dropped.
ParsedClassList readClassList(const std::string& bytes);

// Whether the first line of a file (its first bytes will do) has a name
// column that readClassList knows.
bool hasNameHeader(const std::string& firstBytes);

// The text in code page 437, as the class file holds it, or the reason it
// cannot be ("has 26 characters, more than 25"). `marker` is the one text
// the program keeps for itself in this place.
struct StoredText {
  std::optional<std::string> text;
  std::string reason;
};
StoredText storedText(const std::string& utf8, int longest, const std::string& marker);


// The text with every control character in the caret or \x form of
// shownText, so that it can be named on a terminal.
std::string printable(const std::string& utf8);

}  // namespace mrv
