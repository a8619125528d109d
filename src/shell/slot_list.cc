/*
 * Draws a numbered list of slots with a way back at 9, then handles the keys and messages beneath
 * it. The list fills rows from 11, the prompt sits on row 22, and refusals and Y/N questions share
 * row 24. Nothing is kept between calls except what is on the console, so the list must be drawn
 * before a key is asked for.
 */
#include "shell/slot_list.h"

#include <algorithm>

#include "shell/screen_kit.h"

namespace mrv {

void drawSlotList(Console& console, const std::vector<std::string>& texts,
                  const std::vector<std::string>& details, int detailsColumn) {
  for (size_t i = 0; i < texts.size(); ++i) {
    // Eight entries fit: the eighth lands on row 18, and a ninth would be overwritten by the way
    // back on row 19.
    int row = 11 + static_cast<int>(i);
    // The number's leading blank takes column 22, so the digit lines up with the 9 in column 23.
    writeAt(console, row, 22, colours::VALUE, screenNumber(static_cast<float>(i + 1)) + ". ");
    writeAt(console, row, 27, colours::NORMAL, texts[i]);
    if (i < details.size() && !details[i].empty())
      writeAt(console, row, detailsColumn, details[i]);
  }
  writeAt(console, 19, 23, colours::VALUE, "9 . ");
  writeAt(console, 19, 27, colours::NORMAL, "Return to previous menu");
}

void drawReportDateList(Console& console, const ProgramState& state, const ReportDateList& list,
                        const std::string& className, const std::vector<std::string>& firstFields,
                        const std::vector<std::string>& contents) {
  console.clearScreen();
  drawHeader(console, state);
  writeAt(console, 7, 20, colours::TITLE, list.title);
  writeAt(console, 7, 20 + static_cast<int>(list.title.size()), colours::VALUE, className);
  writeAt(console, 9, 20, colours::VALUE, list.purpose);
  writeAt(console, 10, 20, colours::VALUE, list.heading);
  drawSlotList(console, firstFields, contents, SET_CONTENTS_COLUMN);
}

Key readSlotKey(Console& console, const std::string& prompt, int cursorColumn) {
  writeAt(console, 22, 25, colours::NORMAL, prompt);
  return readKeyAt(console, 22, cursorColumn);
}

bool isWayBack(const Key& key) {
  return key == keys::ENTER || key == keys::ESCAPE || isKey(key, '9');
}

void refuseSlot(Console& console, const std::string& message) {
  console.beep();
  writeAt(console, 24, 25, colours::NORMAL, message);
}

namespace {

constexpr int QUESTION_ROW = 24;
constexpr int QUESTION_COLUMN = 25;
// From column 25 this reaches column 79, leaving the last column of the row alone.
constexpr size_t QUESTION_WIDTH = 55;

}  // namespace

bool confirmOnRow24(Console& console, const std::string& question) {
  // The min keeps the unsigned subtraction from wrapping. A question of 20 characters gets 35
  // blanks, and the cursor waits at column 46, one blank after the text.
  const YesNoQuestion asked{
      .text = question + std::string(QUESTION_WIDTH - std::min(question.size(), QUESTION_WIDTH), ' '),
      .row = QUESTION_ROW,
      .textColumn = QUESTION_COLUMN,
      .colour = colours::NORMAL,
      .answerColumn = QUESTION_COLUMN + static_cast<int>(question.size()) + 1,
      .escape = YesNoEscape::MeansNo};
  const YesNoAnswer answer = askYesNo(console, asked);
  writeAt(console, QUESTION_ROW, QUESTION_COLUMN, std::string(QUESTION_WIDTH, ' '));
  return answer == YesNoAnswer::Yes;
}

}  // namespace mrv
