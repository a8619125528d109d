#include "shell/slot_list.h"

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

}  // namespace mrv
