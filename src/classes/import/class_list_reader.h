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

// How a list is read: in the encoding that it names (any that iconv knows),
// else in the one found from its bytes; a letter that code page 437 lacks
// refused, or written as its nearest letters.
struct ListReading {
  std::optional<std::string> encoding;
  bool nearestLetters = false;
};

// A text written with the nearest letters: where it is ("line 3"), as the
// list has it (UTF-8) and as it was written (code page 437).
struct NearestChange {
  std::string where;
  std::string listed;
  std::string written;
};

struct ParsedClassList {
  std::vector<ListedStudent> students;  // names in code page 437
  TextEncoding encoding = TextEncoding::Utf8;  // when it was found from the bytes
  std::optional<std::string> chosenEncoding;   // the one the reading named
  std::vector<NearestChange> changes;
};

// Why a list, or one of its lines, cannot be taken: one line of text each.
struct ListRefused {
  std::vector<std::string> reasons;
  int lines = 0;  // how many of them are lines that cannot be taken
  // The names as the nearest letters would write them (code page 437), when
  // those letters would mend every reason.
  std::vector<std::string> nearestNames = {};
};

// Throws ListRefused. The names are trimmed; a leading ' before =, +, - or
// @, which keeps a spreadsheet from running the cell, is dropped.
ParsedClassList readClassList(const std::string& bytes, const ListReading& reading = {});

// The list's first `most` names that hold a letter beyond ASCII (the first
// names when none does), in UTF-8 as read in `encoding`: what shows which
// encoding a list was written in. Throws ListRefused when it cannot be read
// so.
std::vector<std::string> namesToCompare(const std::string& bytes, const std::string& encoding,
                                        std::size_t most);

// Whether the bytes are UTF-8 or UTF-16 text, whose encoding is certain.
bool isUnicodeText(const std::string& bytes);

// Whether the first line of a file (its first bytes will do) has a name
// column that readClassList knows.
bool hasNameHeader(const std::string& firstBytes);

// The text in code page 437, as the class file holds it, or the reason it
// cannot be ("has 26 characters, more than 25"). `marker` is the one text
// the program keeps for itself in this place.
// With `nearest`, a letter that the code page lacks is written as its
// nearest letters (`changed` says so); the reason names every letter that
// cannot be written.
struct StoredText {
  std::optional<std::string> text;
  std::string reason;
  bool changed = false;
};
StoredText storedText(const std::string& utf8, int longest, const std::string& marker,
                      bool nearest = false);


// The text with every control character in the caret or \x form of
// shownText, so that it can be named on a terminal.
std::string printable(const std::string& utf8);

}  // namespace mrv
