/*
 * Shows the text lines and lets the user replace them one by one, until a line number of 0 leads
 * back to the set-up menu. Each round draws the prompt, reads one digit and, if it names a line,
 * edits that line in the settings in memory and on the screen. Nothing here writes the file.
 */
#include "setup/text_lines_screen.h"

#include "shell/screen_kit.h"

namespace mrv {

namespace {

constexpr int TEXT_LINE_LENGTH = 78;

int listRow(int line) { return 3 * line + 3; }

void drawTextLines(Console& console, const SettingsRecord& settings) {
  writeAt(console, 2, 30, colours::VALUE, "Current Text Lines");
  console.setColour(colours::NORMAL);
  for (int line = 1; line <= MAX_TEXT_LINES; ++line)
    writeAt(console, listRow(line) - 1, 35, "Line " + std::to_string(line));
  console.setColour(colours::TITLE);
  for (int line = 1; line <= MAX_TEXT_LINES; ++line)
    writeAt(console, listRow(line), 1, settings.textLines[line]);
  console.setColour(colours::NORMAL);
}

// Drawing the prompt again also blanks a refused digit.
void drawLinePrompt(Console& console) {
  console.setColour(colours::NORMAL);
  console.moveCursor(15, 1);
  console.writeLine("To change a line, enter a number from 1 to 3.");
  writeAt(console, 15, 50, "[ ]");
  console.moveCursor(16, 1);
  console.writeLine("To quit hit the return key");
  writeAt(console, 19, 1, "[");
  writeAt(console, 19, 80, "]");
  writeAt(console, 20, 1, "[");
  writeAt(console, 20, 80, "]");
}

void changeTextLine(Console& console, SettingsRecord& settings, int line) {
  writeAt(console, 19, 2, colours::VALUE, settings.textLines[line]);
  console.setColour(colours::NORMAL);
  // The 78 characters fill columns 2 to 79, just between the brackets in columns 1 and 80.
  const FieldResult typed = editTextField(console, 20, 2, TEXT_LINE_LENGTH);
  console.hideCursor();
  if (typed.isTyped()) {
    settings.textLines[line] = typed.text;
    // Without these blanks a shorter new text would leave the end of the old one showing.
    writeAt(console, listRow(line), 1, std::string(TEXT_LINE_LENGTH, ' '));
    writeAt(console, listRow(line), 1, colours::TITLE, typed.text);
    console.setColour(colours::NORMAL);
  }
  writeAt(console, 19, 2, std::string(TEXT_LINE_LENGTH, ' '));
  writeAt(console, 20, 2, std::string(TEXT_LINE_LENGTH, ' '));
}

}  // namespace

ScreenId TextLinesScreen(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  drawTextLines(console, program.state.settings);
  for (;;) {
    drawLinePrompt(console);
    const FieldResult typed = editDigitField(console, 15, 51, 1);
    console.hideCursor();
    int line = static_cast<int>(typed.value());
    if (line == 0) return ScreenId::SetupMenu;
    // This check must come before the edit, because the number is used directly as an index into
    // the text lines.
    if (line > MAX_TEXT_LINES) {
      console.beep();
      continue;
    }
    changeTextLine(console, program.state.settings, line);
  }
}

}  // namespace mrv
