// The framed title screen and today's date.
#pragma once

#include <string>

#include "shell/program.h"

namespace mrv {

// "Jan" or "JAN" gives "Jan"; any other spelling is refused.
bool monthFromAbbreviation(const std::string& text, std::string* month);

ScreenId TitleScreen(Program& program);

}  // namespace mrv
