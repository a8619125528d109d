/*
 * Lists the progress comments in two columns and replaces them one at a time by number, until the
 * number given is 0. The list is drawn once; after a change just that comment and the input lines
 * are written again, so the fixed rows and columns used for this must match the template and the
 * prompts. A new text goes straight into the program's settings in memory.
 */
#include "setup/progress_comments_screen.h"

#include "shell/screen_kit.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

const std::string COMMENT_COLUMNS =
    "## \\                                 \\  ## \\                                 \\";
// Equals the width of a text field in COMMENT_COLUMNS: two backslashes and the 33 blanks between
// them.
constexpr int COMMENT_LENGTH = 35;
constexpr int ROWS_PER_COLUMN = MAX_COMMENTS / 2;

void drawCommentList(Console& console, const SettingsRecord& settings) {
  console.setColour(colours::VALUE);
  console.tabTo(25);
  console.writeLine("Progress Report Comments");
  console.setColour(colours::TITLE);
  for (int k = 1; k <= ROWS_PER_COLUMN; ++k) {
    console.moveCursor(k + 1, 1);
    console.writeLine(formatWithTemplate(
        COMMENT_COLUMNS,
        {k, settings.comments[k], k + ROWS_PER_COLUMN, settings.comments[k + ROWS_PER_COLUMN]}));
  }
}

void drawNumberPrompt(Console& console) {
  console.setColour(colours::NORMAL);
  console.moveCursor(17, 1);
  console.writeLine("To change a comment, enter a number from 1 to 28.");
  writeAt(console, 17, 69, "[  ]");
  console.moveCursor(18, 1);
  console.writeLine("To quit hit the return key.");
}

// 1 to 28, or 0 to leave. Larger numbers are refused here.
int askCommentNumber(Console& console) {
  for (;;) {
    const FieldResult typed = editDigitField(console, 17, 70, 2);
    console.hideCursor();
    int number = static_cast<int>(typed.value());
    // Two digits reach 99, so 29 to 99 get the beep and an emptied field, while 0 passes.
    if (number <= MAX_COMMENTS) return number;
    console.beep();
    writeAt(console, 17, 69, "[  ]   ");
  }
}

void redrawListedComment(Console& console, int number, const std::string& text) {
  // Row 1 has the heading, so comment 14 is on row 15 and 15 starts the right column on row 2.
  int row = number <= ROWS_PER_COLUMN ? number + 1 : number - ROWS_PER_COLUMN + 1;
  // Where the two text fields of COMMENT_COLUMNS begin.
  int column = number <= ROWS_PER_COLUMN ? 4 : 44;
  // Blanks first, or the end of a longer old comment would show after a shorter new one.
  writeAt(console, row, column, std::string(COMMENT_LENGTH, ' '));
  writeAt(console, row, column, colours::TITLE, text);
  console.setColour(colours::NORMAL);
}

void changeComment(Console& console, SettingsRecord& settings, int number) {
  console.moveCursor(20, 1);
  console.writeLine("Comment" + screenNumber(static_cast<float>(number)));
  writeAt(console, 20, 12, ": ");
  console.setColour(colours::VALUE);
  console.write(settings.comments[number]);
  console.setColour(colours::NORMAL);
  console.moveCursor(21, 1);
  console.writeLine("Change to  :[" + std::string(COMMENT_LENGTH, ' ') + "]");
  // The label with its bracket is 13 characters long, so the field starts in column 14.
  const FieldResult typed = editTextField(console, 21, 14, COMMENT_LENGTH);
  console.hideCursor();
  // Without typed text the old comment stays, both in the settings and in the list.
  if (!typed.isTyped()) return;
  settings.comments[number] = typed.text;
  redrawListedComment(console, number, typed.text);
}

// Leaves "Comment" and the colons in place for the next number.
void clearChangeLines(Console& console) {
  writeAt(console, 17, 69, "[  ]  ");
  writeAt(console, 20, 8, std::string(3, ' '));
  writeAt(console, 20, 13, std::string(37, ' '));
  // From column 13, 37 blanks cover the opening bracket, the 35 characters and the closing bracket
  // in column 49.
  writeAt(console, 21, 13, std::string(37, ' '));
}

}  // namespace

ScreenId ProgressCommentsScreen(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  drawCommentList(console, program.state.settings);
  drawNumberPrompt(console);
  for (;;) {
    int number = askCommentNumber(console);
    if (number == 0) return ScreenId::SetupMenu;
    changeComment(console, program.state.settings, number);
    clearChangeLines(console);
  }
}

}  // namespace mrv
