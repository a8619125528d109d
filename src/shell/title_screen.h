// The framed title screen and today's date.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// "Jan" or "JAN" gives "Jan"; any other spelling is refused.
bool monthFromAbbreviation(const std::string& text, std::string* month);

// The frame, the product's name and the date prompt, on a cleared screen.
void drawTitle(Console& console);

ScreenId TitleScreen(Program& program);

}  // namespace mrv
