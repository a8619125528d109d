// Stand-in until the system-call unit lands: the reason a system error
// gives, in words.
#pragma once

#include <string>

namespace mrv {

std::string faultWords(int errnoValue, const std::string& path);

}  // namespace mrv
