// `merivane import` and the class menu's import: a class list from a
// spreadsheet becomes a new class in the lowest free slot.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "classes/import/class_list_reader.h"
#include "classes/import/name_order.h"
#include "storage/disk.h"
#include "storage/text_encoding.h"

namespace mrv {

struct ImportChoice {
  std::optional<std::string> className;  // else the file's name without its ending
  NameOrder order = NameOrder::AsListed;
  bool again = false;  // import a list that an assigned class already holds
  // The list's encoding, any that iconv knows; else found from its bytes.
  std::optional<std::string> encoding;
  // A letter that code page 437 lacks, in a name or the class name, is
  // written as its nearest letters instead of refusing the list.
  bool nearestLetters = false;
  // What a refusal of the name taken from the file name suggests.
  std::string nameRemedy = "give the class a name with --name CLASS";
};

struct ImportedClass {
  int classNumber = 0;
  std::string className;  // code page 437
  int students = 0;
  TextEncoding encoding = TextEncoding::Utf8;  // when it was found from the bytes
  std::optional<std::string> chosenEncoding;
  std::vector<NearestChange> changes;  // the class name's first, then the names'
};

// Nothing was written. `heldBy` is the class that already holds the list
// when that is the one reason.
struct ImportRefused {
  std::vector<std::string> reasons;
  int heldBy = 0;
  int lines = 0;  // how many of the reasons are lines that cannot be taken
  // The names as the nearest letters would write them, when they would mend
  // every reason.
  std::vector<std::string> nearestNames = {};
  // The one reason is that the class name cannot be taken.
  bool classNameUnfit = false;
};

// Why a class may not be written while an erasing is unfinished: the next
// start would erase it along with the rest.
inline const std::string ERASING_UNFINISHED =
    "erasing all classes and reports was cut short; start merivane once to finish it";

// Many times the largest class list; a bigger file is not one.
constexpr std::size_t LARGEST_CLASS_LIST = 1 << 20;

// The bytes of a plain file (or a link to one), at most `limit` of them:
// never waits on a pipe or a device, never reads more than one byte past
// the limit. Throws ImportRefused.
std::string readClassListFile(const std::string& path, std::size_t limit = LARGEST_CLASS_LIST);
// The first `count` bytes of such a file (fewer when it is shorter), as
// safely. Throws ImportRefused.
std::string readFirstBytes(const std::string& path, std::size_t count);

// Makes the class from the list's bytes; `fileName` names the class when
// the choice does not. Throws ImportRefused.
ImportedClass importClassBytes(Disk& disk, const std::string& bytes, const std::string& fileName,
                               const ImportChoice& choice);

// "class 3: Math 7, 28 students", in UTF-8.
std::string importSummary(const ImportedClass& imported);

// The class name that the file's name makes: the name without its ending,
// trimmed, each letter that code page 437 lacks as its nearest letters and
// one that has none left out, cut to the length of a class name.
std::string classNameSuggested(const std::string& fileName);

// The command: reads the file at `path`, imports it and says what it made
// on `out`. Throws CommandFailed with every reason of a refusal.
void importClassList(Disk& disk, const std::string& path, const ImportChoice& choice,
                     std::ostream& out);

}  // namespace mrv
