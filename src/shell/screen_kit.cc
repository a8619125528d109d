/*
 * Draws what the screens have in common, such as the header, menus, questions and input fields,
 * and turns keys into choices and values. A menu is drawn once and then asked in a loop, where a
 * wrong key beeps and the choice line is written anew. The input fields all run through one
 * editor, which keeps its text in step with the screen, one byte to a column, and reports how the
 * field ended. Nothing is kept here between calls: position, colour and cursor visibility live in
 * the console, so the order of moves, colours and writes matters.
 */
#include "shell/screen_kit.h"

#include <cstdlib>

#include "storage/nearest_letter.h"
#include "storage/number_text.h"

namespace mrv {

void writeAt(Console& console, int row, int column, const std::string& text) {
  console.moveCursor(row, column);
  console.write(text);
}

void writeAt(Console& console, int row, int column, int colour, const std::string& text) {
  // The colour stays in force after the text, for whatever is written next.
  console.setColour(colour);
  writeAt(console, row, column, text);
}

namespace {

// A value longer than its place (only a damaged file holds one) is cut where
// the next begins: the tab to that one would otherwise start a new row.
void writeUpTo(Console& console, const std::string& text, int nextColumn) {
  // From column 1 to a next column of 27 there is room for 26 characters. With no room left
  // nothing is written, as a negative length would turn into a huge one.
  const int room = nextColumn - console.screen().cursorColumn;
  console.write(text.substr(0, room > 0 ? static_cast<size_t>(room) : 0));
  console.tabTo(nextColumn);
}

}  // namespace

void drawHeader(Console& console, const ProgramState& state) {
  console.setColour(colours::VALUE);
  console.moveCursor(1, 1);
  writeUpTo(console, state.settings.teacherName, 27);
  writeUpTo(console, state.settings.schoolName, 58);
  writeUpTo(console, state.settings.academicYear, 69);
  console.writeLine(state.todayDate);
  console.moveCursor(2, 1);
  console.write(std::string(78, static_cast<char>(196)));
}

namespace {

// One item line: "n. " in colour 15, the text in colour 7.
void drawMenuItem(Console& console, int row, const MenuItem& item) {
  writeAt(console, row, 23, colours::VALUE, item.number + ". ");
  console.setColour(colours::NORMAL);
  console.write(item.text);
}

}  // namespace

void drawMenu(Console& console, const ProgramState& state, const Menu& menu) {
  console.clearScreen();
  drawHeader(console, state);
  writeAt(console, 7, 20, colours::TITLE, menu.title);
  writeAt(console, 9, 20, colours::VALUE, menu.question);
  int row = 11;
  for (const MenuItem& item : menu.items) {
    // Item 9 stands apart on row 19 and does not move the others on: items 1, 2 and 9 land on rows
    // 11, 12 and 19.
    drawMenuItem(console, item.number == "9" ? 19 : row, item);
    if (item.number != "9") ++row;
  }
  console.setColour(colours::NORMAL);
  console.moveCursor(22, 25);
  console.writeLine("Choice     ");
}

Key readKeyAt(Console& console, int row, int column) {
  console.moveCursor(row, column);
  console.showCursor();
  Key key = console.readKey();
  console.hideCursor();
  return key;
}

Key readChoiceKey(Console& console) { return readKeyAt(console, 22, 32); }

void refuseChoice(Console& console) {
  console.beep();
  console.setColour(colours::NORMAL);
  console.moveCursor(22, 25);
  // The word ends in column 30 and the key is read at column 32; the trailing blanks wipe that
  // place.
  console.writeLine("Choice     ");
}

Key waitForChoice(Console& console, const std::function<bool(const Key&)>& accepts) {
  for (;;) {
    Key key = readChoiceKey(console);
    if (accepts(key)) return key;
    refuseChoice(console);
  }
}

ScreenId chooseMenuItem(Console& console, const Menu& menu) {
  // Returns a pointer into the menu itself, or null when no item has this key.
  auto itemOf = [&](const Key& key) -> const MenuItem* {
    for (const MenuItem& item : menu.items)
      if (key == item.number) return &item;
    return nullptr;
  };
  const Key key = waitForChoice(console, [&](const Key& k) {
    return itemOf(k) != nullptr || (menu.wayBack && (k == keys::ESCAPE || k == keys::ENTER));
  });
  const MenuItem* item = itemOf(key);
  // A key that is no item gets here only when the menu has a way back, so the optional is filled.
  return item != nullptr ? item->next : *menu.wayBack;
}

int keyValue(const Key& key) {
  // The key 0 and a key that is no digit both give 0; a caller who must tell them apart has to
  // check the key first.
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
  return 0;
}

bool isKey(const Key& key, char character) {
  return key.size() == 1 && key[0] == character;
}

bool isLetter(const Key& key, char capital) {
  // The capital must be one of A to Z: 'Y' - 'A' + 'a' gives 'y'.
  return isKey(key, capital) || isKey(key, static_cast<char>(capital - 'A' + 'a'));
}

YesNoAnswer askYesNo(Console& console, const YesNoQuestion& question) {
  for (;;) {
    // Written again on each round, so the question is whole after a refused key.
    if (!question.text.empty()) {
      if (question.colour) console.setColour(*question.colour);
      writeAt(console, question.row, question.textColumn, question.text);
    }
    const Key key = readKeyAt(console, question.row, question.answerColumn);
    for (const char letter : {'Y', 'N'}) {
      if (!isLetter(key, letter)) continue;
      if (question.echoAnswer) console.write(std::string(1, letter));
      return letter == 'Y' ? YesNoAnswer::Yes : YesNoAnswer::No;
    }
    // Enter leaves the question only where leaving means going back. Where Escape has neither
    // meaning it is refused with a beep like other keys.
    const bool escapes = key == keys::ESCAPE ||
                         (question.escape == YesNoEscape::GoesBack && key == keys::ENTER);
    if (escapes && question.escape == YesNoEscape::MeansNo) return YesNoAnswer::No;
    if (escapes && question.escape == YesNoEscape::GoesBack) return YesNoAnswer::Back;
    console.beep();
  }
}

namespace {

// Empties what the field shows and puts the cursor at its start.
void blankField(Console& console, int row, int column, std::string* text) {
  console.moveCursor(row, column);
  // The blanks are counted from the text, so it may be emptied only after they are written.
  console.write(std::string(text->size(), ' '));
  console.moveCursor(row, column);
  text->clear();
}

void writeRow25(Console& console, const std::string& text) {
  // The field goes on in its input colour after the notice, so the colour is put back. The text
  // may have at most 79 characters; column 80 is left as it is.
  const int colour = console.colour();
  writeAt(console, 25, 1, colours::NORMAL, text + std::string(SCREEN_COLUMNS - 1 - text.size(), ' '));
  console.setColour(colour);
}

// What a key types into a field, in code page 437; nullopt for a key that
// types nothing. Letters beyond ASCII are typed too: the keyboard hands over
// the code page's printable characters as one-character keys above 127, and
// a letter that the code page lacks as its nearest letters (Ł as L, Œ
// as OE), as a teacher would write it on a form that takes no such letter.
std::optional<std::string> typedText(const Key& key, bool digitsOnly) {
  if (key.size() == 1) {
    // As a signed char, a letter above 127 would be negative and fail the test against 32.
    const auto c = static_cast<unsigned char>(key[0]);
    if (digitsOnly ? (c >= '0' && c <= '9') : c >= 32) return key;
    return std::nullopt;
  }
  const std::string uncoded = uncodedCharacter(key);
  if (digitsOnly || uncoded.empty()) return std::nullopt;
  const NearestText nearest = withNearestLetters(uncoded);
  return nearest.text;
}

// The field loop shared by the fields; `digitsOnly` narrows what is typed,
// and a `decimalNotice` refuses decimal marks in words.
FieldResult editField(Console& console, int row, int column, int maxLength, bool digitsOnly,
                      const std::string& shown, const std::string& decimalNotice = {}) {
  console.setColour(colours::INPUT);
  console.moveCursor(row, column);
  std::string text = shown.substr(0, static_cast<size_t>(maxLength));
  if (!text.empty()) console.write(text);
  console.showCursor();
  // A value shown is kept by Enter and dropped by the first key that edits.
  bool showing = !text.empty();
  bool noticeShown = false;
  FieldResult result;
  for (;;) {
    Key key = console.readKey();
    if (!decimalNotice.empty()) {
      if (key == "." || key == ",") {
        console.beep();
        // The whole entry goes, not just the mark: after 1, 2 and a point, nothing of the 12 is
        // left.
        blankField(console, row, column, &text);
        showing = false;
        writeRow25(console, decimalNotice);
        console.moveCursor(row, column);
        noticeShown = true;
        continue;
      }
      // These keys take the notice away. Backspace does no more than that, while Enter and Escape
      // go on to end the field, which is empty by now. Other keys, digits too, only beep until
      // then.
      if (noticeShown && (key == keys::BACKSPACE || key == keys::ENTER || key == keys::ESCAPE)) {
        writeRow25(console, "");
        console.moveCursor(row, column + static_cast<int>(text.size()));
        noticeShown = false;
        if (key == keys::BACKSPACE) continue;
      } else if (noticeShown) {
        console.beep();
        continue;
      }
    }
    const std::optional<std::string> typed = typedText(key, digitsOnly);
    // Refused before the step that drops a shown value, so a quote mark does not cost the user
    // that value.
    if (typed == "\"") {
      console.beep();
      continue;
    }
    // A mark typed apart from its letter goes with it: nothing is added.
    if (typed && typed->empty()) continue;
    // With 85 shown, typing 9 leaves 9 alone and Backspace leaves nothing, while Enter keeps 85
    // and returns it as typed.
    if ((typed || key == keys::BACKSPACE) && showing) {
      blankField(console, row, column, &text);
      showing = false;
      if (!typed) continue;
    }
    // What one key types goes in whole or not at all: OE needs two free places, and with one left
    // it falls through to the beep.
    if (typed && text.size() + typed->size() <= static_cast<size_t>(maxLength)) {
      text += *typed;
      console.write(*typed);
      continue;
    }
    if (key == keys::ESCAPE) {
      result = {FieldEnding::Escape, {}};
      break;
    }
    if (key == keys::ENTER) {
      result = text.empty() ? FieldResult{FieldEnding::Enter, {}}
                            : FieldResult{FieldEnding::Typed, text};
      break;
    }
    if (key != keys::BACKSPACE) {
      console.beep();
      continue;
    }
    if (text.empty()) continue;
    text.pop_back();
    console.moveCursor(row, column);
    // The added blank covers the character just removed: abc becomes ab and a blank, and the
    // cursor then returns to the place after the b.
    console.write(text + " ");
    console.moveCursor(row, column + static_cast<int>(text.size()));
  }
  console.setColour(colours::NORMAL);
  return result;
}

}  // namespace

FieldResult editTextField(Console& console, int row, int column, int maxLength,
                          const std::string& shown) {
  return editField(console, row, column, maxLength, false, shown);
}

FieldResult editDigitField(Console& console, int row, int column, int maxLength,
                           const std::string& shown) {
  return editField(console, row, column, maxLength, true, shown);
}

FieldResult editWholeNumberField(Console& console, int row, int column, int maxLength,
                                 const std::string& notice, const std::string& shown) {
  // Passing the notice is what makes the editor treat decimal marks apart from other refused keys.
  return editField(console, row, column, maxLength, true, shown, notice);
}

float FieldResult::value() const {
  // A field left without a value counts as 0, just as a typed 0 does; isTyped() tells them apart.
  if (!isTyped()) return 0;
  return static_cast<float>(std::atof(text.c_str()));
}

Key askPrinterReady(Console& console) {
  console.clearScreen();
  console.beep();
  console.moveCursor(10, 20);
  console.writeLine("Please make sure that the printer is ready.");
  console.moveCursor(11, 20);
  console.writeLine("Hit space bar to continue, ESC to cancel.");
  console.moveCursor(13, 20);
  console.writeLine("When printing use F10 to cancel.");
  for (;;) {
    Key key = console.readKey();
    // Other keys are passed over without a beep. The caller learns from the key returned whether
    // to print.
    if (key == keys::SPACE || key == keys::ESCAPE) return key;
  }
}

std::string screenNumber(float value) {
  // A number that is not negative gets a blank where the minus sign would stand, so digits line
  // up.
  return (value >= 0 ? " " : "") + numberText(value) + " ";
}

}  // namespace mrv
