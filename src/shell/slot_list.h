// Pieces shared by the screens that choose a class or a report set: the
// numbered list of slots, the one-key prompt beneath it and the refusal
// message on row 24.
#pragma once

#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/state.h"

namespace mrv {

// From row 11: " n . " in colour 15 at column 22, the text in colour 7 at
// column 27 and, when given, a second one at `detailsColumn`; then
// "9 . Return to previous menu" on row 19.
void drawSlotList(Console& console, const std::vector<std::string>& texts,
                  const std::vector<std::string>& details = {}, int detailsColumn = 0);

// The screens that list a class's report sets by their first fields differ
// only in these words.
struct ReportDateList {
  std::string title;    // row 7, colour 11; the class name follows in colour 15
  std::string purpose;  // row 9, colour 15
  std::string heading;  // row 10, colour 15
};

// Where a list of sets says what each holds, after its first field.
constexpr int SET_CONTENTS_COLUMN = 45;

// Clears the screen and draws the header, the words of `list` for the class
// of `className`, and the sets' first fields as a slot list, each followed
// by what it holds (`contents`) at SET_CONTENTS_COLUMN.
void drawReportDateList(Console& console, const ProgramState& state, const ReportDateList& list,
                        const std::string& className, const std::vector<std::string>& firstFields,
                        const std::vector<std::string>& contents = {});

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
