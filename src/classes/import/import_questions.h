// What the class menu's import asks and shows beside its list of class
// lists: which encoding a list that is not Unicode is in, the class name a
// file's name does not make, whether names may take the nearest letters, and
// the faults of a list too many for rows 23 to 25.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classes/import/class_import.h"
#include "shell/console/console.h"
#include "shell/state.h"

namespace mrv {

// The rows under the list's "Choice" prompt where results and questions go.
constexpr int FIRST_RESULT_ROW = 23;
constexpr int RESULT_ROWS = 3;

// The text cut to `length` characters, its end as "..." when it was cut.
std::string cutToWidth(const std::string& text, size_t length);

// The lines, in screen text, on rows 23 to 25 (those that fit), the rest of
// the rows blanked.
void showResult(Console& console, const std::vector<std::string>& lines);

// An encoding that the screen offers for a list that is neither UTF-8 nor
// UTF-16.
struct OfferedEncoding {
  const char* number;
  const char* region;   // "Western Europe"
  const char* name;     // "Windows-1252", as the screen says it
  const char* iconvName;
};

// On a page of its own: the offered encodings, each with the list's first
// names read in it. `chosen` is null for Escape, Enter or 9. Nothing is
// asked when neither encoding reads the list's names: the import says why.
struct EncodingAnswer {
  bool asked = false;
  const OfferedEncoding* chosen = nullptr;
};
EncodingAnswer askEncoding(Console& console, const ProgramState& state,
                           const std::string& bytes);

// On rows 23 to 25: why the class name cannot be taken, and a field that
// starts with `shown` (code page 437). The name typed, in UTF-8; nullopt for
// Escape.
std::optional<std::string> askClassName(Console& console, const std::string& reason,
                                        const std::string& shown);

// On rows 23 to 25: "3 names need the nearest letters: Lukasz Nowak, ...
// Write them so? (Y/N)", with the names as they would be written (code page
// 437), as many as fit. Escape is No.
bool askNearestLetters(Console& console, const std::vector<std::string>& names);

// The refusal's reasons and the line that says nothing was imported: on rows
// 23 to 25 when they fit, else on a page of their own (rows 3 to 22, "and N
// more" for those that do not fit), which a key ends. True when the page was
// shown, so that the list must be drawn again.
bool showRefusal(Console& console, const ProgramState& state, const std::string& fileName,
                 const ImportRefused& refusal);

}  // namespace mrv
