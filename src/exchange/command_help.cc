#include "exchange/command_help.h"

#include <algorithm>

#include "exchange/command_table.h"

namespace mrv {

namespace {

const char COMMANDS_HEADING[] =
    "Commands (they never use the terminal; each exits 0 on success, 1 on a data\n"
    "error with a message on standard error, 2 on a usage error; each takes\n"
    "--data DIR, before it or among its words, and -- to end its options):\n";

// Said of every command that works on the data files it finds.
const char DATA_RULE[] =
    "  --data DIR       work on the data files in DIR; without it, those of the\n"
    "                   current folder when it holds any, else the folder that\n"
    "                   \"data =\" of merivane.conf names, else\n"
    "                   $XDG_DATA_HOME/merivane (~/.local/share/merivane)\n"
    "  --               ends the options: the words after it are plain words\n";

// Where the text of a line of "merivane help" begins.
constexpr size_t TEXT_COLUMN = 19;

bool hasOptions(const std::string& usage) {
  return usage.find(" -") != std::string::npos || usage.find("[-") != std::string::npos;
}

// The command and its plain arguments: its usage up to the first option.
std::string headOf(const std::string& usage) {
  const size_t option = std::min(usage.find(" -"), usage.find(" ["));
  return usage.substr(0, option);
}

}  // namespace

std::string commandsUsage() {
  std::string lines;
  std::string shared;
  for (const CommandEntry& entry : commandTable()) {
    if (hasOptions(entry.usage))
      lines += std::string("       merivane ") + entry.usage + "\n";
    else
      shared += (shared.empty() ? "" : " | ") + std::string(entry.usage);
  }
  return lines + "       merivane " + shared;
}

std::string commandsHelp() {
  std::string text = COMMANDS_HEADING;
  for (const CommandEntry& entry : commandTable()) {
    std::string head = "  " + headOf(entry.usage);
    head.resize(TEXT_COLUMN - 1, ' ');
    const std::string summary = entry.summary;
    std::string indent = head + " ";
    for (size_t start = 0; start < summary.size();) {
      const size_t end = summary.find('\n', start) + 1;
      text += indent + summary.substr(start, end - start);
      indent = std::string(TEXT_COLUMN, ' ');
      start = end;
    }
  }
  return text;
}

std::optional<std::string> commandHelp(const std::string& command) {
  const CommandEntry* entry = findCommand(command);
  if (entry == nullptr) return std::nullopt;
  const bool onData = entry->data != DataFolderUse::None;
  return std::string("Usage: merivane ") + entry->usage + (onData ? " [--data DIR]" : "") +
         "\n\n" + entry->rules + (entry->data == DataFolderUse::Found || entry->data == DataFolderUse::FoundOrEmpty
                                ? DATA_RULE
                                : "") +
         "\nExample:\n  " + entry->example + "\n";
}

}  // namespace mrv
