// The framed title screen and today's date.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// "Jan" or "JAN" gives "Jan", and so does the month's number, 1 (or 01) to
// 12; any other text is refused.
bool monthFromAbbreviation(const std::string& text, std::string* month);

// Today in local time, from the computer's clock.
CalendarDay clockToday();

// The frame, the product's name and the date prompt, on a cleared screen.
void drawTitle(Console& console);

ScreenId TitleScreen(Program& program);

}  // namespace mrv
