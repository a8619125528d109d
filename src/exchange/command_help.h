// The texts made from the command table: the commands' usage lines, their
// part of "merivane help", and the whole usage of one command for
// "merivane help COMMAND" and "merivane COMMAND --help".
#pragma once

#include <optional>
#include <string>

namespace mrv {

// The lines that follow the program's own usage, without a last newline.
std::string commandsUsage();

// The commands' part of "merivane help".
std::string commandsHelp();

// Its arguments, its rules and an example; empty for a word that names no
// command.
std::optional<std::string> commandHelp(const std::string& command);

}  // namespace mrv
