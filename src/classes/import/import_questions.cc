/*
 * Draws the import's questions and results, and turns the keys pressed into answers for the
 * caller. Text arrives in UTF-8 for the most part and is converted to one-byte screen text before
 * it is measured, so that string lengths equal screen columns. Short matters share the three
 * result rows under the list, which are blanked before each use; the encoding question and long
 * refusals take the whole screen, and the caller must then draw the list again.
 */
#include "classes/import/import_questions.h"

#include "classes/import/class_list_reader.h"
#include "shell/screen_kit.h"
#include "storage/cp437.h"
#include "storage/nearest_letter.h"

namespace mrv {

namespace {

// One short of the screen's width: a character in the last cell of row 25
// would scroll the screen on some terminals.
constexpr size_t ROW_WIDTH = 79;

// The key pressed picks an entry by position, so `number` must be the entry's place counted from
// 1.
constexpr OfferedEncoding OFFERED_ENCODINGS[] = {
    {"1", "Western Europe", "Windows-1252", "WINDOWS-1252"},
    {"2", "Central Europe", "Windows-1250", "WINDOWS-1250"},
};
// Needs one row for each offered encoding, since both arrays are indexed together; the names then
// stand on rows 12 and 15.
constexpr int ENCODING_ROWS[] = {11, 14};  // each item's row; its names on the next
constexpr int NAMES_COLUMN = 26;
constexpr std::size_t NAMES_COMPARED = 4;

constexpr int FIRST_FAULT_ROW = 4;
constexpr int LAST_PAGE_ROW = 22;

// A name as the screen can show it: a letter that the code page lacks as
// its nearest letters, a character without any as '?'.
std::string shownName(const std::string& utf8) {
  std::string text;
  for (size_t at = 0; at < utf8.size();) {
    // The loop has no step of its own: decodeUtf8 moves `at` past what it read.
    const char32_t c = decodeUtf8(utf8, at);
    const std::optional<std::string> nearest = c == NOT_UTF8 ? std::nullopt : nearestLetters(c);
    // Control characters below 32 become '?' too, so that they cannot act on the terminal.
    text += nearest && c >= 32 ? *nearest : "?";
  }
  return text;
}

// The lines in screen text, a long one broken at blanks onto the next rows.
std::vector<std::string> screenRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    std::string rest = shownInCp437(line);
    while (rest.size() > ROW_WIDTH) {
      // The search starts at index 79, one past the last cell, because a blank there still leaves
      // exactly 79 characters for the row.
      size_t cut = rest.rfind(' ', ROW_WIDTH);
      // Without a blank, or with one only at the very start, the word is broken at the row's edge;
      // cutting at 0 would give an empty row.
      if (cut == std::string::npos || cut == 0) cut = ROW_WIDTH;
      rows.push_back(rest.substr(0, cut));
      // The blank at the break is dropped, while a word broken at the edge loses nothing.
      rest = rest.substr(rest[cut] == ' ' ? cut + 1 : cut);
    }
    rows.push_back(rest);
  }
  return rows;
}

void blankRow(Console& console, int row) {
  writeAt(console, row, 1, colours::NORMAL, std::string(ROW_WIDTH, ' '));
}

// The list's names read in the encoding, joined as the screen shows them;
// or, with `readable` false, why they cannot be read so.
std::string namesReadAs(const std::string& bytes, const OfferedEncoding& encoding,
                        bool* readable) {
  std::string joined;
  try {
    for (const std::string& name : namesToCompare(bytes, encoding.iconvName, NAMES_COMPARED))
      joined += (joined.empty() ? "" : ", ") + shownName(name);
    *readable = true;
  } catch (const ListRefused& refusal) {
    // The reason takes the place of the names, so the page can show one encoding as unreadable
    // beside another that works.
    joined = "cannot be read so: " + shownInCp437(refusal.reasons.at(0));
    *readable = false;
  }
  // From column 26, 54 characters end in column 79, which keeps the last cell free.
  return cutToWidth(joined, 80 - NAMES_COLUMN);
}

std::string countOf(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string cutToWidth(const std::string& text, size_t length) {
  // `length` must be at least 3, or the unsigned subtraction wraps round. It counts bytes, so the
  // text should be screen text: ten characters cut to 8 keep five and the dots.
  return text.size() <= length ? text : text.substr(0, length - 3) + "...";
}

// An empty `lines` clears the three rows, which callers use to take a question away.
void showResult(Console& console, const std::vector<std::string>& lines) {
  const std::vector<std::string> rows = screenRows(lines);
  for (int r = 0; r < RESULT_ROWS; ++r) {
    blankRow(console, FIRST_RESULT_ROW + r);
    if (r < static_cast<int>(rows.size()))
      writeAt(console, FIRST_RESULT_ROW + r, 1, rows[static_cast<size_t>(r)]);
  }
}

EncodingAnswer askEncoding(Console& console, const ProgramState& state,
                           const std::string& bytes) {
  std::string names[std::size(OFFERED_ENCODINGS)];
  bool anyReadable = false;
  // The names are read before anything is drawn, so that when no encoding works the list is still
  // on the screen.
  for (size_t i = 0; i < std::size(OFFERED_ENCODINGS); ++i) {
    bool readable = false;
    names[i] = namesReadAs(bytes, OFFERED_ENCODINGS[i], &readable);
    anyReadable = anyReadable || readable;
  }
  if (!anyReadable) return {};
  const Menu menu{"Import a Class List",
                  "Which character set was this list saved in?",
                  {{"9", "Return to the list", ScreenId::ClassImport}},
                  std::nullopt};
  drawMenu(console, state, menu);
  writeAt(console, 10, 20, colours::NORMAL, "It is not UTF-8. Its names read each way:");
  for (size_t i = 0; i < std::size(OFFERED_ENCODINGS); ++i) {
    const OfferedEncoding& offered = OFFERED_ENCODINGS[i];
    writeAt(console, ENCODING_ROWS[i], 23, colours::VALUE, std::string(offered.number) + ". ");
    console.setColour(colours::NORMAL);
    console.write(std::string(offered.region) + " (" + offered.name + ")");
    writeAt(console, ENCODING_ROWS[i] + 1, NAMES_COLUMN, names[i]);
  }
  const Key key = waitForChoice(console, [](const Key& k) {
    const int n = keyValue(k);
    return k == keys::ESCAPE || k == keys::ENTER || n == 9 ||
           (n >= 1 && n <= static_cast<int>(std::size(OFFERED_ENCODINGS)));
  });
  const int n = keyValue(key);
  // Escape, Enter and 9 all end here: the question was asked, but nothing was chosen.
  if (n < 1 || n > static_cast<int>(std::size(OFFERED_ENCODINGS))) return {true, nullptr};
  // The array lasts as long as the program, so the caller may keep this pointer.
  return {true, &OFFERED_ENCODINGS[n - 1]};
}

std::optional<std::string> askClassName(Console& console, const std::string& reason,
                                        const std::string& shown) {
  const std::string label = "Class name (20 char's) [";
  // The label is 24 characters from column 1, so the field starts in column 25, right after the
  // bracket.
  const int fieldColumn = static_cast<int>(label.size()) + 1;
  std::vector<std::string> rows = screenRows({reason});
  // Row 25 is needed for the field, so a reason of three rows has its last two joined and cut to
  // fit row 24.
  if (rows.size() > 2) rows[1] = cutToWidth(rows[1] + " " + rows[2], ROW_WIDTH);
  for (int r = 0; r < 2; ++r) {
    blankRow(console, FIRST_RESULT_ROW + r);
    if (r < static_cast<int>(rows.size()))
      writeAt(console, FIRST_RESULT_ROW + r, 1, rows[static_cast<size_t>(r)]);
  }
  std::string value = shown;
  // Repeats until a name is typed or Escape is pressed. An empty entry beeps, and the field then
  // starts empty instead of with the name first suggested.
  for (;;) {
    blankRow(console, FIRST_RESULT_ROW + 2);
    writeAt(console, FIRST_RESULT_ROW + 2, 1, label + std::string(CLASS_NAME_LENGTH, ' ') + "]");
    const FieldResult typed =
        editTextField(console, FIRST_RESULT_ROW + 2, fieldColumn, CLASS_NAME_LENGTH, value);
    console.hideCursor();
    if (typed.isEscape()) return std::nullopt;
    if (typed.isTyped()) return cp437ToUtf8(typed.text);
    console.beep();  // a class needs a name
    value.clear();
  }
}

// `names` must not be empty: with no names no rows are built, and the index of the last row would
// wrap round.
bool askNearestLetters(Console& console, const std::vector<std::string>& names) {
  const bool one = names.size() == 1;
  const std::string start = countOf(names.size(), "name needs", "names need") +
                            " the nearest letters: ";
  const std::string end = one ? " Write it so? (Y/N)" : " Write them so? (Y/N)";
  // As many names as rows 23 to 25 hold, the rest as "...".
  std::vector<std::string> rows;
  // Tries all the names, then one fewer each time, until question and names fit three rows. Breaks
  // at blanks make the row count hard to work out beforehand, so each text is really laid out. The
  // names go back to UTF-8 because screenRows converts from it.
  for (size_t shown = names.size(); shown > 0; --shown) {
    std::string text = start;
    for (size_t i = 0; i < shown; ++i) text += (i > 0 ? ", " : "") + cp437ToUtf8(names[i]);
    text += shown < names.size() ? ", ..." : ".";
    rows = screenRows({text + end});
    if (rows.size() <= static_cast<size_t>(RESULT_ROWS)) break;
  }
  showResult(console, {});
  for (size_t r = 0; r < rows.size() && r < static_cast<size_t>(RESULT_ROWS); ++r)
    writeAt(console, FIRST_RESULT_ROW + static_cast<int>(r), 1, rows[r]);
  const size_t last = std::min(rows.size(), static_cast<size_t>(RESULT_ROWS)) - 1;
  YesNoQuestion question;
  question.row = FIRST_RESULT_ROW + static_cast<int>(last);
  // The text starts in column 1, so size + 1 is a blank and size + 2 the answer's place.
  question.answerColumn = static_cast<int>(rows[last].size()) + 2;
  question.escape = YesNoEscape::MeansNo;
  return askYesNo(console, question) == YesNoAnswer::Yes;
}

bool showRefusal(Console& console, const ProgramState& state, const std::string& fileName,
                 const ImportRefused& refusal) {
  const std::vector<std::string>& reasons = refusal.reasons;
  const std::string closing =
      (refusal.lines > 0
           ? countOf(static_cast<size_t>(refusal.lines), "line cannot", "lines cannot") +
                 " be taken; "
           : "") +
      "nothing was imported";
  // One reason of the whole list says enough on its own.
  std::vector<std::string> lines = reasons;
  // Two faulty lines end with "2 lines cannot be taken; nothing was imported".
  if (refusal.lines > 0 || reasons.size() > 1) lines.push_back(closing);
  // Measured as laid out, since one long reason may fill several rows.
  if (screenRows(lines).size() <= static_cast<size_t>(RESULT_ROWS)) {
    showResult(console, lines);
    return false;
  }
  console.clearScreen();
  drawHeader(console, state);
  writeAt(console, FIRST_FAULT_ROW - 1, 1, colours::TITLE,
          cutToWidth(shownInCp437(fileName) + " cannot be imported:", ROW_WIDTH));
  console.setColour(colours::NORMAL);
  // Rows for the faults up to the one before the last line, and one more
  // for "and N more" while faults are left.
  int row = FIRST_FAULT_ROW;
  size_t named = 0;
  for (; named < reasons.size(); ++named) {
    const std::vector<std::string> rows = screenRows({reasons[named]});
    const bool lastFault = named + 1 == reasons.size();
    // A fault that others follow must leave a row for "and N more" as well as the closing line.
    // From row 19 a three-row fault fits if it is the last, ending on row 21 with the closing on
    // 22; with more to come there is room for two rows only.
    const int room = LAST_PAGE_ROW - row - (lastFault ? 0 : 1);
    if (static_cast<int>(rows.size()) > room) break;
    for (const std::string& text : rows) writeAt(console, row++, 1, text);
  }
  if (named < reasons.size())
    writeAt(console, row++, 1, "and " + std::to_string(reasons.size() - named) + " more");
  writeAt(console, row, 1, colours::VALUE, shownInCp437(closing));
  writeAt(console, 24, 20, colours::NORMAL, "Press any key to return to the list.");
  console.hideCursor();
  console.readKey();
  return true;
}

}  // namespace mrv
