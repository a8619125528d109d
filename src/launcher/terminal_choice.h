// Which terminal the desktop menu opens the program in, and how that
// terminal is told to open at 80 x 25 and to run it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

// The terminal's own name for itself, from the real path of the program:
// Debian's wrappers ("gnome-terminal.wrapper") stand for the terminal they
// wrap.
std::string terminalName(const std::string& realPath);

// The argument list that opens `terminal` (its path is argument 0) at the
// screens' size, running `program` in it. A terminal that is not known gets
// -e alone, which every terminal of the desktop takes.
std::vector<std::string> terminalArguments(const std::string& terminal,
                                           const std::string& program);

// The terminals whose size options are known, in the order in which one is
// taken when the desktop names none.
const std::vector<std::string>& knownTerminals();

// Looks a program name up as the system would: the real path of the first
// executable of that name on PATH.
using ProgramLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The real path of the terminal to run: the desktop's own choice
// (x-terminal-emulator), else the first known terminal installed. A wrapper
// gives way to the terminal it wraps when that is installed beside it.
std::optional<std::string> chooseTerminal(const ProgramLookup& lookup);

}  // namespace mrv
