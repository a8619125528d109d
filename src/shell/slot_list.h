// Pieces shared by the screens that choose a class or a report set: the
// numbered list of slots, the one-key prompt beneath it and the refusal
// message on row 24.
#pragma once

#include <string>
#include <vector>

#include "shell/console/console.h"

namespace mrv {

// From row 11: " n . " in colour 15 at column 22, the text in colour 7 at
// column 27 and, when given, a second one at `detailsColumn`; then
// "9 . Return to previous menu" on row 19.
void drawSlotList(Console& console, const std::vector<std::string>& texts,
                  const std::vector<std::string>& details = {}, int detailsColumn = 0);

// Writes `prompt` at row 22, column 25 in colour 7, shows the cursor at
// `cursorColumn` of that row, waits for one key and hides the cursor.
Key readSlotKey(Console& console, const std::string& prompt, int cursorColumn);

// Enter, Escape and "9" all lead back.
bool isWayBack(const Key& key);

// Beeps and writes `message` at row 24, column 25.
void refuseSlot(Console& console, const std::string& message);

// Asks `question` at row 24, column 25, over whatever refusal stood there,
// and waits for Y or N (Escape is a no); the row is blank again afterwards.
bool confirmOnRow24(Console& console, const std::string& question);

}  // namespace mrv
