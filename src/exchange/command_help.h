// The whole usage of each command, for "merivane help COMMAND" and
// "merivane COMMAND --help": its arguments, its rules and an example.
#pragma once

#include <optional>
#include <string>

namespace mrv {

// Empty for a word that names no command.
std::optional<std::string> commandHelp(const std::string& command);

}  // namespace mrv
