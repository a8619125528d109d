/*
 * Draws the framed title page, asks for month, day and year on row 17, and leaves them joined as
 * one text in the program's state. TitleScreen runs the whole visit: it clears the working values,
 * offers the parts of the clock's date as defaults, and passes each through an entry loop that
 * repeats until the value is accepted or Escape ends the program. The date is stored after all
 * three parts are accepted, so Escape leaves the earlier one untouched. The prompt's columns, the
 * field columns and the blanking after a wrong entry all depend on the same layout of row 17.
 */
#include "shell/title_screen.h"

#include <ctime>

#include "shell/screen_kit.h"

namespace mrv {

namespace {

// In calendar order, since a month's number less one is the index; these spellings also go into
// the stored date.
const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Written from column 14, which puts the blanks at columns 28, 41 and 53, where the fields are
// edited. A change of wording here must move those columns too.
const std::string DATE_LINE = "Month Abbrev [   ]    Day [  ]   Year [    ]       ";

// The product name in box-drawing letters, three rows high (code page 437).
const std::string BANNER[3] = {
    "\xC9\xCB\xBB\xC9\xCD\xBB\xCB\xCD\xBB\xCB\xCB  \xCB\xC9\xCD\xBB\xC9\xBB\xC9\xC9\xCD\xBB",
    "\xBA\xBA\xBA\xBA\xB9 \xCC\xCB\xBC\xBA\xC8\xBB\xC9\xBC\xCC\xCD\xB9\xBA\xBA\xBA\xBA\xB9 ",
    "\xCA \xCA\xC8\xCD\xBC\xCA\xC8\xCD\xCA \xC8\xBC \xCA \xCA\xBC\xC8\xBC\xC8\xCD\xBC",
};

void drawFrame(Console& console) {
  console.setColour(3);
  // Two corners and 65 bars make 67 characters, columns 5 to 71, which is why the right side
  // stands at 71.
  writeAt(console, 1, 5, "\xC9" + std::string(65, '\xCD') + "\xBB");
  for (int row = 2; row <= 20; ++row) {
    writeAt(console, row, 5, "\xBA");
    writeAt(console, row, 71, "\xBA");
  }
  writeAt(console, 21, 5, "\xC8" + std::string(65, '\xCD') + "\xBC");
}

}  // namespace

void drawTitle(Console& console) {
  drawFrame(console);
  console.setColour(colours::VALUE);
  for (int i = 0; i < 3; ++i) writeAt(console, 2 + i, 14, BANNER[i]);
  writeAt(console, 2, 42, "Larkspur Lane Software");
  writeAt(console, 3, 42, "27 Quarry Hill Road");
  writeAt(console, 4, 42, "Fennick Bay, OR 97499");
  writeAt(console, 10, 14, "Merivane");
  writeAt(console, 10, 39, "- Progress reports made simple");
  writeAt(console, 11, 14, "Copyright (c) 2026 Larkspur Lane Software");
  writeAt(console, 16, 14, colours::NORMAL, "Please enter Todays Date");
  writeAt(console, 17, 14, DATE_LINE);
}

namespace {

enum class Entry { Done, Escaped };

// Each field starts with today's part of the date, which Enter keeps; after
// a wrong value it starts empty, as the line was blanked.
Entry enterMonth(Console& console, std::string shown, std::string* month) {
  for (;;) {
    const FieldResult typed = editTextField(console, 17, 28, 3, shown);
    console.hideCursor();
    if (typed.isEscape()) return Entry::Escaped;
    if (typed.isTyped() && monthFromAbbreviation(typed.text, month)) return Entry::Done;
    console.beep();
    // This blanks the day and year as well; their own fields offer today's values again when their
    // turn comes.
    if (typed.isTyped()) writeAt(console, 17, 14, DATE_LINE);
    shown.clear();
  }
}

// Day and year: digits whose value must lie within [low, high].
Entry enterNumber(Console& console, int column, int length, int low, int high,
                  std::string shown, std::string* digits) {
  for (;;) {
    const FieldResult typed = editDigitField(console, 17, column, length, shown);
    console.hideCursor();
    if (typed.isEscape()) return Entry::Escaped;
    float value = typed.value();
    // Both ends count. The text is kept as typed, so a day of 05 stays 05 in the date.
    if (value >= static_cast<float>(low) && value <= static_cast<float>(high)) {
      *digits = typed.text;
      return Entry::Done;
    }
    console.beep();
    writeAt(console, 17, column, std::string(static_cast<size_t>(length), ' '));
    shown.clear();
  }
}

}  // namespace

bool monthFromAbbreviation(const std::string& text, std::string* month) {
  // At most two digits reach stoi, so it can neither fail nor overflow. 07 becomes 7 and picks
  // entry 6, Jul.
  const bool digits = !text.empty() && text.size() <= 2 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (digits) {
    const int number = std::stoi(text);
    if (number < 1 || number > 12) return false;
    *month = MONTHS[number - 1];
    return true;
  }
  for (const char* name : MONTHS) {
    std::string capitals = name;
    for (char& c : capitals) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    // Two spellings match, Jan and JAN; jan or JAn falls through and is refused.
    if (text == name || text == capitals) {
      *month = name;
      return true;
    }
  }
  return false;
}

ScreenId TitleScreen(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  console.setTextMode();
  program.work.clear();
  drawTitle(console);
  if (!program.state.startNotice.empty()) {
    writeAt(console, 25, 1, colours::NORMAL, program.state.startNotice);
    // Emptied once shown, so that a later visit to this screen does not repeat it.
    program.state.startNotice.clear();
  }
  const CalendarDay today = program.today();
  // A month outside 1 to 12 gives an empty field rather than an index beyond the table.
  const std::string todaysMonth =
      today.month >= 1 && today.month <= 12 ? MONTHS[today.month - 1] : "";
  // The whole of today's date is shown at once; each field then offers its part.
  writeAt(console, 17, 41, colours::INPUT, std::to_string(today.day));
  writeAt(console, 17, 53, colours::INPUT, std::to_string(today.year));
  std::string month, day, year;
  if (enterMonth(console, todaysMonth, &month) == Entry::Escaped) return ScreenId::End;
  if (enterNumber(console, 41, 2, 1, 31, std::to_string(today.day), &day) == Entry::Escaped)
    return ScreenId::End;
  if (enterNumber(console, 53, 4, 1980, 2100, std::to_string(today.year), &year) ==
      Entry::Escaped)
    return ScreenId::End;
  program.state.todayDate = month + " " + day + "," + year;
  if (!program.state.menuNotice.empty()) {
    console.showNoticeUntilKey(program.state.menuNotice);
    program.state.menuNotice.clear();
  }
  return ScreenId::MainMenu;
}

CalendarDay clockToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace mrv
