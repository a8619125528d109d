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

// Help lines end before this column.
constexpr size_t LINE_WIDTH = 80;

// `prefix` and the usage, broken before a bracketed option where a line
// would reach LINE_WIDTH; the lines after the first begin under the
// command's first argument.
std::string wrappedUsage(const std::string& prefix, const std::string& usage) {
  const std::string indent(prefix.size() + usage.find(' ') + 1, ' ');
  std::string text = prefix;
  size_t lineStart = 0;
  for (size_t start = 0; start < usage.size();) {
    size_t next = usage.find(" [", start + 1);
    if (next == std::string::npos) next = usage.size();
    const std::string part = usage.substr(start, next - start);
    if (start > 0 && text.size() - lineStart + part.size() >= LINE_WIDTH) {
      text += "\n";
      lineStart = text.size();
      text += indent + part.substr(1);
    } else {
      text += part;
    }
    start = next;
  }
  return text;
}

}  // namespace

std::string commandsUsage() {
  std::string lines;
  std::string shared;
  for (const CommandEntry& entry : commandTable()) {
    if (hasOptions(entry.usage))
      lines += wrappedUsage("       merivane ", entry.usage) + "\n";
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
  const bool onFoundData =
      entry->data == DataFolderUse::Found || entry->data == DataFolderUse::FoundOrEmpty;
  return wrappedUsage("Usage: merivane ",
                      std::string(entry->usage) + (onData ? " [--data DIR]" : "")) +
         "\n\n" + entry->rules + (onFoundData ? DATA_RULE : "") +
         "\nExample:\n  " + entry->example + "\n";
}

}  // namespace mrv
