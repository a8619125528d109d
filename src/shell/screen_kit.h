// The pieces every screen is built from: the header lines, the menu pattern,
// the two input fields, the printer-ready prompt and numbers on screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/screen_id.h"
#include "shell/state.h"

namespace mrv {

// How a line-input field was left. The text is kept apart from the ending,
// so that whatever the user types, "ESC" included, is only ever text.
enum class FieldEnding {
  Typed,   // Enter with text in the field
  Enter,   // Enter on an empty field
  Escape,  // Escape, whatever the field held
};

struct FieldResult {
  FieldEnding ending = FieldEnding::Enter;
  std::string text;  // empty unless Typed

  bool isTyped() const { return ending == FieldEnding::Typed; }
  bool isEnter() const { return ending == FieldEnding::Enter; }
  bool isEscape() const { return ending == FieldEnding::Escape; }
  // The numeric value of a digit field's text; 0 for Enter and Escape.
  float value() const;
  bool operator==(const FieldResult&) const = default;
};

// Colours of the screens' conventions.
namespace colours {
constexpr int NORMAL = 7;
constexpr int TITLE = 11;
constexpr int VALUE = 15;
constexpr int INPUT = 14;
constexpr int LIGHT_RED = 12;
}  // namespace colours

// Teacher, school, academic year and date on row 1, a rule on row 2.
void drawHeader(Console& console, const ProgramState& state);

struct MenuItem {
  std::string number;  // "1" to "9"
  std::string text;
  ScreenId next = ScreenId::End;  // where choosing the item leads
};

// A menu is its table of items; the keys it takes follow from the table.
struct Menu {
  std::string title;
  std::string question;
  std::vector<MenuItem> items;
  // Where Escape and Enter lead; without it they are refused like any key
  // that is not an item's number.
  std::optional<ScreenId> wayBack;
};

// Clears the screen and draws a whole menu: header, title, question, the
// items from row 11 (item "9" on row 19) and the "Choice" prompt.
void drawMenu(Console& console, const ProgramState& state, const Menu& menu);
// Waits at the "Choice" prompt for an item's number (or the way back),
// beeping at every other key, and returns where it leads.
ScreenId chooseMenuItem(Console& console, const Menu& menu);
// Shows the cursor at the "Choice" prompt, waits for one key, hides it.
Key readChoiceKey(Console& console);
// A refused key: beep and write the prompt again.
void refuseChoice(Console& console);
// Reads keys at the "Choice" prompt until `accepts` takes one.
Key waitForChoice(Console& console, const std::function<bool(const Key&)>& accepts);

// The digit's value for "0" to "9", 0 for every other key.
int keyValue(const Key& key);
bool isKey(const Key& key, char character);  // exactly that one character
// The letter in either case: Y/N questions take both.
bool isLetter(const Key& key, char capital);

// Shows the cursor at (row, column), waits for one key, hides the cursor.
Key readKeyAt(Console& console, int row, int column);

// What Escape (and, for GoesBack, Enter too) does at a Y/N question.
enum class YesNoEscape { Refused, MeansNo, GoesBack };
enum class YesNoAnswer { Yes, No, Back };

// A Y/N question. Y and N in either case answer it; every other key beeps
// and the question is asked again.
struct YesNoQuestion {
  // Written at (row, textColumn) before every wait, in `colour` when one is
  // given; empty when the caller has drawn the question.
  std::string text = {};
  int row = 0;
  int textColumn = 0;
  std::optional<int> colour = {};
  int answerColumn = 0;     // where the cursor waits, on the same row
  bool echoAnswer = false;  // the letter answered is written there
  YesNoEscape escape = YesNoEscape::Refused;
};
YesNoAnswer askYesNo(Console& console, const YesNoQuestion& question);

// Line input. The cursor stays shown; callers hide it.
// A field may start with a value `shown` (written in the field's colour):
// Enter keeps it, the first printable key replaces it, and Backspace as the
// first key empties it. Without one the field starts empty, whatever the
// screen shows in its place.
FieldResult editTextField(Console& console, int row, int column, int maxLength,
                          const std::string& shown = {});
FieldResult editDigitField(Console& console, int row, int column, int maxLength,
                           const std::string& shown = {});
// A digit field for whole numbers that says so: a decimal mark ("." or
// ",") beeps, empties the field and shows `notice` on row 25, so that the
// digits on both sides are never joined. While the notice shows, digits are
// refused with a beep; Backspace clears it, and Enter and Escape end the
// field as ever (the notice goes with them).
FieldResult editWholeNumberField(Console& console, int row, int column, int maxLength,
                                 const std::string& notice, const std::string& shown = {});

// Clears the screen, asks for the printer, returns SPACE or ESCAPE.
Key askPrinterReady(Console& console);

// A number written on its own: a blank (or the minus sign), the number
// text, a blank.
std::string screenNumber(float value);

// Writes `text` at (row, column).
void writeAt(Console& console, int row, int column, const std::string& text);
void writeAt(Console& console, int row, int column, int colour, const std::string& text);

}  // namespace mrv
