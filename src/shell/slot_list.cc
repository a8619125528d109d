#include "shell/slot_list.h"

#include <algorithm>

#include "shell/screen_kit.h"

namespace mrv {

void drawSlotList(Console& console, const std::vector<std::string>& texts,
                  const std::vector<std::string>& details, int detailsColumn) {
  for (size_t i = 0; i < texts.size(); ++i) {
    int row = 11 + static_cast<int>(i);
    writeAt(console, row, 22, colours::VALUE, screenNumber(static_cast<float>(i + 1)) + ". ");
    writeAt(console, row, 27, colours::NORMAL, texts[i]);
    if (i < details.size() && !details[i].empty())
      writeAt(console, row, detailsColumn, details[i]);
  }
  writeAt(console, 19, 23, colours::VALUE, "9 . ");
  writeAt(console, 19, 27, colours::NORMAL, "Return to previous menu");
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
constexpr size_t QUESTION_WIDTH = 55;

}  // namespace

bool confirmOnRow24(Console& console, const std::string& question) {
  writeAt(console, QUESTION_ROW, QUESTION_COLUMN, colours::NORMAL,
          question + std::string(QUESTION_WIDTH - std::min(question.size(), QUESTION_WIDTH), ' '));
  const int cursor = QUESTION_COLUMN + static_cast<int>(question.size()) + 1;
  for (;;) {
    const Key key = readKeyAt(console, QUESTION_ROW, cursor);
    if (isLetter(key, 'Y') || isLetter(key, 'N') || key == keys::ESCAPE) {
      writeAt(console, QUESTION_ROW, QUESTION_COLUMN, std::string(QUESTION_WIDTH, ' '));
      return isLetter(key, 'Y');
    }
    console.beep();
  }
}

}  // namespace mrv
