#include "shell/screen_kit.h"

#include <gtest/gtest.h>

#include "testing/scripted_terminal.h"

namespace mrv {
namespace {

// A field's result as one text for the tables: the typed text itself, or
// the ending in angle brackets.
std::string outcome(const FieldResult& result) {
  switch (result.ending) {
    case FieldEnding::Typed: return result.text;
    case FieldEnding::Enter: return "<Enter>" + result.text;
    case FieldEnding::Escape: return "<Escape>" + result.text;
  }
  return "?";
}

struct Kit {
  ScriptedTerminal terminal;
  Console console{terminal};
  std::string text(const std::string& keys, int maxLength = 10, const std::string& value = {}) {
    terminal.type(keys);
    return outcome(editTextField(console, 5, 10, maxLength, value));
  }
  std::string digits(const std::string& keys, int maxLength = 10, const std::string& value = {}) {
    terminal.type(keys);
    return outcome(editDigitField(console, 5, 10, maxLength, value));
  }
  std::string shown(int length) { return console.screen().textAt(5, 10, length); }
};

TEST(TextField, ResultsForTheEndingKeys) {
  struct Case {
    const char* keys;
    int maxLength;
    const char* result;
    int beeps;
  } cases[] = {
      {"\r", 10, "<Enter>", 0},
      {"a\b\r", 10, "<Enter>", 0},
      {"ab\x1b", 10, "<Escape>", 0},
      {"abcd\r", 3, "abc", 1},
      {"a\"b\r", 10, "ab", 1},
      {"\b\bx\r", 10, "x", 0},
      {"a\tb\r", 10, "ab", 1},
      {"\x7f\r", 10, "\x7f", 0},
      {"Smith, Jo\r", 10, "Smith, Jo", 0},
      {"Zo\x89 M\x81ller\r", 10, "Zo\x89 M\x81ller", 0},  // letters beyond ASCII, as typed
      {"\xFF\xE1\x9C\r", 10, "\xFF\xE1\x9C", 0},
  };
  for (const Case& c : cases) {
    Kit kit;
    EXPECT_EQ(kit.text(c.keys, c.maxLength), c.result) << c.keys;
    EXPECT_EQ(kit.terminal.beeps(), c.beeps) << c.keys;
  }
}

TEST(TextField, ExtendedKeysBeepAndTypedTextIsYellow) {
  Kit kit;
  kit.terminal.type("a");
  kit.terminal.press({keys::LEFT, keys::F10, keys::UNKNOWN});
  kit.terminal.type("\r");
  EXPECT_EQ(outcome(editTextField(kit.console, 5, 10, 5)), "a");
  EXPECT_EQ(kit.terminal.beeps(), 3);
  EXPECT_EQ(kit.console.screen().at(5, 10).colour, 14);
  EXPECT_EQ(kit.console.colour(), 7);
  EXPECT_TRUE(kit.console.screen().cursorVisible);
}

TEST(TextField, ShowsALetterBeyondAsciiAsItsByte) {
  Kit kit;
  EXPECT_EQ(kit.text("\x89\r"), "\x89");
  EXPECT_EQ(kit.console.screen().at(5, 10).character, 0x89);
  EXPECT_EQ(kit.console.screen().cursorColumn, 11);
}

// A letter that the code page lacks, typed or pasted, is written as its
// nearest letters; a character without any beeps, as a digit field does at
// every such letter.
TEST(TextField, TakesALetterTheCodePageLacksAsItsNearestLetters) {
  const Key lStroke = uncodedCharacterKey("\xC5\x81");
  struct Case {
    std::vector<Key> keys;
    int maxLength;
    std::string value;
    const char* result;
    int beeps;
    const char* why;
  } cases[] = {
      {{lStroke, "u", "k", "a", "s", "z", "\r"}, 10, "", "Lukasz", 0, "a Polish L with stroke"},
      {{"Z", "o", "e", uncodedCharacterKey("\xCC\x88"), "\r"}, 10, "", "Zoe", 0,
       "a mark pasted apart from its letter adds nothing"},
      {{uncodedCharacterKey("\xC5\x92"), "\r"}, 10, "", "OE", 0, "one letter may be two"},
      {{"a", "b", uncodedCharacterKey("\xC5\x92"), "\r"}, 3, "", "ab", 1,
       "two that do not fit are not cut to one"},
      {{uncodedCharacterKey("\xE4\xB8\xAD"), "\r"}, 10, "", "<Enter>", 1,
       "a character without a nearest letter beeps"},
      {{uncodedCharacterKey("\xE2\x98\xBA"), "\r"}, 10, "", "<Enter>", 1,
       "the glyph of a control byte does not type that byte"},
      {{lStroke, "\r"}, 10, "Jan", "L", 0, "it replaces a value shown, as a typed key does"},
  };
  for (const Case& c : cases) {
    Kit kit;
    kit.terminal.press(c.keys);
    EXPECT_EQ(outcome(editTextField(kit.console, 5, 10, c.maxLength, c.value)), c.result) << c.why;
    EXPECT_EQ(kit.terminal.beeps(), c.beeps) << c.why;
  }
  Kit digits;
  digits.terminal.press({lStroke, "1", "\r"});
  EXPECT_EQ(outcome(editDigitField(digits.console, 5, 10, 3)), "1");
  EXPECT_EQ(digits.terminal.beeps(), 1);
}

TEST(TextField, BackspaceErasesOnScreenAndPutsTheCursorBack) {
  Kit kit;
  kit.terminal.type("ab\b");
  EXPECT_THROW(editTextField(kit.console, 5, 10, 5), ScriptEnded);
  EXPECT_EQ(kit.shown(3), "a  ");
  EXPECT_EQ(kit.console.screen().cursorColumn, 11);
  EXPECT_EQ(kit.console.screen().cursorRow, 5);
}

TEST(TextField, StartsEmptyWhateverTheScreenShows) {
  Kit kit;
  kit.console.moveCursor(5, 10);
  kit.console.write("old");
  EXPECT_EQ(kit.text("\r"), "<Enter>");
  EXPECT_EQ(kit.shown(3), "old");  // the caller blanks the field
}

TEST(DigitField, TakesDigitsOnlyAndKeepsLeadingZeros) {
  struct Case {
    const char* keys;
    const char* result;
    int beeps;
  } cases[] = {
      {"05\r", "05", 0}, {"1a.- \"2\r", "12", 5}, {"123\r", "12", 1}, {"\r", "<Enter>", 0},
      {"\x89\xB5" "5\r", "5", 2},  // not even the byte of a digit with its top bit set
  };
  for (const Case& c : cases) {
    Kit kit;
    EXPECT_EQ(kit.digits(c.keys, 2), c.result) << c.keys;
    EXPECT_EQ(kit.terminal.beeps(), c.beeps) << c.keys;
  }
  EXPECT_EQ((FieldResult{FieldEnding::Typed, "05"}.value()), 5);
  EXPECT_EQ((FieldResult{FieldEnding::Enter, ""}.value()), 0);
  EXPECT_EQ((FieldResult{FieldEnding::Escape, ""}.value()), 0);
}

// The names of the keys are only text when typed: the ending is told by the
// key that ended the field, never by what the field holds.
TEST(TextField, TheNamesOfTheEndingKeysAreText) {
  struct Case {
    const char* keys;
    const char* result;
  } cases[] = {
      {"ESC\r", "ESC"},
      {"RET\r", "RET"},
      {"esc\r", "esc"},
      {"ret\r", "ret"},
      {"Esc\r", "Esc"},
      {"ESC\x1b", "<Escape>"},  // the key still escapes, whatever was typed
      {"RET\b\b\b\r", "<Enter>"},
      {"ESCAPE\r", "ESCAPE"},
  };
  for (const Case& c : cases) {
    Kit kit;
    EXPECT_EQ(kit.text(c.keys), c.result) << c.keys;
    EXPECT_EQ(kit.terminal.beeps(), 0) << c.keys;
  }
}

// A field that starts with a value: Enter keeps it, the first key that edits
// replaces or empties it, and a refused key leaves it shown.
TEST(TextField, StartsWithAValueShown) {
  struct Case {
    const char* keys;
    const char* result;
    const char* shown;  // the field's three places on screen afterwards
    int beeps;
  } cases[] = {
      {"\r", "Jan", "Jan", 0},
      {"F", nullptr, "F  ", 0},  // the first printable key replaces the value
      {"Feb\r", "Feb", "Feb", 0},
      {"\b\r", "<Enter>", "   ", 0},  // Backspace first empties it
      {"\bMar\r", "Mar", "Mar", 0},
      {"\b\b\r", "<Enter>", "   ", 0},
      {"x\b\r", "<Enter>", "   ", 0},
      {"\x1b", "<Escape>", "Jan", 0},
      {"\"\r", "Jan", "Jan", 1},  // a refused key is not an edit
      {"\tx\r", "x", "x  ", 1},
      {"ESC\r", "ESC", "ESC", 0},
  };
  for (const Case& c : cases) {
    Kit kit;
    kit.console.moveCursor(5, 10);
    kit.console.write("....");
    if (c.result == nullptr) {
      kit.terminal.type(c.keys);
      EXPECT_THROW(editTextField(kit.console, 5, 10, 3, "Jan"), ScriptEnded);
    } else {
      EXPECT_EQ(kit.text(c.keys, 3, "Jan"), c.result) << c.keys;
    }
    EXPECT_EQ(kit.shown(4), std::string(c.shown) + ".") << c.keys;  // nothing beyond
    EXPECT_EQ(kit.terminal.beeps(), c.beeps) << c.keys;
  }
}

TEST(TextField, AValueShownIsTypedInputWithTheCursorAfterIt) {
  Kit kit;
  EXPECT_THROW(editTextField(kit.console, 5, 10, 5, "Jan"), ScriptEnded);
  EXPECT_EQ(kit.shown(3), "Jan");
  EXPECT_EQ(kit.console.screen().at(5, 10).colour, 14);
  EXPECT_EQ(kit.console.screen().cursorColumn, 13);
  EXPECT_TRUE(kit.terminal.lastShown().cursorVisible);
  Kit replaced;
  replaced.terminal.type("F");
  EXPECT_THROW(editTextField(replaced.console, 5, 10, 5, "Jan"), ScriptEnded);
  EXPECT_EQ(replaced.console.screen().cursorColumn, 11);
}

TEST(DigitField, StartsWithAValueShown) {
  struct Case {
    const char* keys;
    const char* result;
    int beeps;
  } cases[] = {
      {"\r", "1994", 0}, {"2027\r", "2027", 0}, {"\b\r", "<Enter>", 0},
      {"a\r", "1994", 1},  // a letter is refused, so the year stays
  };
  for (const Case& c : cases) {
    Kit kit;
    EXPECT_EQ(kit.digits(c.keys, 4, "1994"), c.result) << c.keys;
    EXPECT_EQ(kit.terminal.beeps(), c.beeps) << c.keys;
  }
}

TEST(KeyValue, OnlyDigitKeysHaveAValue) {
  EXPECT_EQ(keyValue("7"), 7);
  EXPECT_EQ(keyValue("0"), 0);
  EXPECT_EQ(keyValue("a"), 0);
  EXPECT_EQ(keyValue(keys::ESCAPE), 0);
  EXPECT_EQ(keyValue(functionKey(1)), 0);
  EXPECT_EQ(keyValue(extendedKey('5')), 0);
  EXPECT_EQ(keyValue("\xB5"), 0);  // '5' with the top bit set is a letter, not a digit
}

TEST(IsLetter, TakesBothCasesAndNothingElse) {
  EXPECT_TRUE(isLetter("Y", 'Y'));
  EXPECT_TRUE(isLetter("y", 'Y'));
  EXPECT_FALSE(isLetter("\xD9", 'Y'));  // 'Y' with the top bit set
  EXPECT_FALSE(isLetter("\x98", 'Y'));  // y with diaeresis
  EXPECT_FALSE(isLetter(extendedKey('Y'), 'Y'));
}

TEST(YesNoQuestion, LettersInEitherCaseAnswerAndEscapeAsTheQuestionSays) {
  struct Case {
    std::vector<Key> keys;
    YesNoEscape escape;
    YesNoAnswer answer;
    int beeps;
  } cases[] = {
      {{"y"}, YesNoEscape::Refused, YesNoAnswer::Yes, 0},
      {{"N"}, YesNoEscape::Refused, YesNoAnswer::No, 0},
      {{keys::ESCAPE, keys::ENTER, "x", "\xD9", "Y"}, YesNoEscape::Refused, YesNoAnswer::Yes, 4},
      {{keys::ENTER, keys::ESCAPE}, YesNoEscape::MeansNo, YesNoAnswer::No, 1},
      {{keys::ENTER}, YesNoEscape::GoesBack, YesNoAnswer::Back, 0},
      {{keys::ESCAPE}, YesNoEscape::GoesBack, YesNoAnswer::Back, 0},
  };
  for (const Case& c : cases) {
    Kit kit;
    kit.terminal.press(c.keys);
    EXPECT_EQ(askYesNo(kit.console, {.row = 5, .answerColumn = 30, .escape = c.escape}), c.answer)
        << c.keys.front();
    EXPECT_EQ(kit.terminal.beeps(), c.beeps) << c.keys.front();
    EXPECT_EQ(kit.console.screen().rowText(5), std::string(80, ' '));  // nothing drawn
  }
}

// A question with its text writes it again before each wait, and may echo
// the letter answered as a capital.
TEST(YesNoQuestion, WritesItsTextAndEchoesTheAnswer) {
  Kit kit;
  kit.console.setColour(colours::INPUT);
  kit.terminal.type("qn");
  const YesNoQuestion question{.text = "Sure (Y/N) ?     ", .row = 5, .textColumn = 10,
                               .colour = colours::NORMAL, .answerColumn = 23, .echoAnswer = true};
  EXPECT_EQ(askYesNo(kit.console, question), YesNoAnswer::No);
  EXPECT_EQ(kit.console.screen().textAt(5, 10, 17), "Sure (Y/N) ? N   ");
  EXPECT_EQ(kit.console.screen().at(5, 10).colour, colours::NORMAL);
  EXPECT_EQ(kit.terminal.beeps(), 1);
  EXPECT_EQ(kit.terminal.lastShown().cursorColumn, 23);
  EXPECT_FALSE(kit.console.screen().cursorVisible);
}

TEST(ScreenNumber, HasABlankOrMinusBeforeAndABlankAfter) {
  EXPECT_EQ(screenNumber(5), " 5 ");
  EXPECT_EQ(screenNumber(12), " 12 ");
  EXPECT_EQ(screenNumber(-3), "-3 ");
  EXPECT_EQ(screenNumber(0), " 0 ");
}

TEST(Header, ValuesAtTheirTabStopsAndARuleBelow) {
  Kit kit;
  ProgramState state;
  state.settings.teacherName = std::string(25, 'T');
  state.settings.schoolName = std::string(30, 'S');
  state.settings.academicYear = "1993-94";
  state.todayDate = "Mar 05,1994";
  drawHeader(kit.console, state);
  const ScreenBuffer& s = kit.console.screen();
  EXPECT_EQ(s.rowText(1), std::string(25, 'T') + " " + std::string(30, 'S') + " " +
                              "1993-94    Mar 05,1994 ");
  EXPECT_EQ(s.rowText(2), std::string(78, '\xC4') + "  ");
  EXPECT_EQ(s.at(1, 1).colour, 15);
  EXPECT_EQ(s.at(2, 78).colour, 15);
  EXPECT_EQ(kit.console.colour(), 15);
}

// Values longer than their place, from a damaged file, are cut at the next
// value: otherwise the tab to it would push the rest onto the rule below.
TEST(Header, OverLongValuesStayInTheirPlaces) {
  Kit kit;
  ProgramState state;
  state.settings.teacherName = std::string(40, 'T');
  state.settings.schoolName = std::string(40, 'S');
  state.settings.academicYear = std::string(20, 'Y');
  state.todayDate = "Mar 05,1994";
  drawHeader(kit.console, state);
  const ScreenBuffer& s = kit.console.screen();
  EXPECT_EQ(s.rowText(1), std::string(26, 'T') + std::string(31, 'S') + std::string(11, 'Y') +
                              "Mar 05,1994 ");
  EXPECT_EQ(s.rowText(2), std::string(78, '\xC4') + "  ");
}

TEST(Header, EmptySettingsShowOnlyTheDate) {
  Kit kit;
  ProgramState state;
  state.todayDate = "Jan 5,1994";
  drawHeader(kit.console, state);
  EXPECT_EQ(kit.console.screen().rowText(1), std::string(68, ' ') + "Jan 5,1994  ");
}

TEST(Menu, RefusedKeysBeepAndOnlyThePromptIsRewritten) {
  Kit kit;
  ProgramState state;
  drawMenu(kit.console, state, {"Title", "Would you like to ..", {{"1", "One"}, {"9", "Back"}}, {}});
  kit.console.moveCursor(22, 31);
  kit.console.write("xx");  // anything left beside the prompt is wiped by it
  kit.terminal.press({"5", keys::ENTER, "\xB1", "1"});
  Key key = waitForChoice(kit.console, [](const Key& k) { return keyValue(k) == 1; });
  const ScreenBuffer& s = kit.console.screen();
  EXPECT_EQ(key, "1");
  EXPECT_EQ(kit.terminal.beeps(), 3);
  EXPECT_EQ(s.textAt(22, 25, 11), "Choice     ");
  EXPECT_EQ(s.textAt(11, 23, 6), "1. One");
  EXPECT_EQ(s.at(11, 23).colour, 15);
  EXPECT_EQ(s.at(11, 26).colour, 7);
  EXPECT_EQ(s.textAt(19, 23, 7), "9. Back");
  EXPECT_EQ(s.textAt(7, 20, 5), "Title");
  EXPECT_EQ(s.at(7, 20).colour, 11);
  EXPECT_FALSE(s.cursorVisible);
  // While waiting, the cursor was shown at row 22, column 32.
  EXPECT_TRUE(kit.terminal.lastShown().cursorVisible);
  EXPECT_EQ(kit.terminal.lastShown().cursorRow, 22);
  EXPECT_EQ(kit.terminal.lastShown().cursorColumn, 32);
}

TEST(PrinterPrompt, OnlySpaceOrEscapeEndIt) {
  Kit kit;
  kit.terminal.type("Y\r ");
  EXPECT_EQ(askPrinterReady(kit.console), keys::SPACE);
  EXPECT_EQ(kit.terminal.beeps(), 1);  // the prompt's own beep
  const ScreenBuffer& s = kit.console.screen();
  EXPECT_EQ(s.textAt(10, 20, 43), "Please make sure that the printer is ready.");
  EXPECT_EQ(s.textAt(11, 20, 41), "Hit space bar to continue, ESC to cancel.");
  EXPECT_EQ(s.textAt(13, 20, 32), "When printing use F10 to cancel.");
  kit.terminal.press(keys::ESCAPE);
  EXPECT_EQ(askPrinterReady(kit.console), keys::ESCAPE);
}

}  // namespace
}  // namespace mrv
