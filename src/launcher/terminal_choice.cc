/*
 * One table of terminals answers both questions here: which terminal to take and which options
 * open it at 80 x 25. chooseTerminal reaches programs only through the lookup it is given;
 * terminalArguments then reduces the chosen path to a bare name, finds that name's row and builds
 * the list the launcher executes. The fallback search reads its names from the same table, so a
 * terminal added there is both looked for and given its size.
 */
#include "launcher/terminal_choice.h"

#include <array>
#include <string_view>

namespace mrv {

namespace {

struct TerminalStyle {
  std::string_view name;
  // One element per argument, as no shell splits them: "-geometry" and "80x25" are two,
  // "--geometry=80x25" is one.
  std::vector<std::string> sizeOptions;
  // The option after which the program comes; empty when the program is
  // simply the last argument.
  std::string_view executeOption;
};

// Row order is the search order of the fallback, so moving a row can change which terminal opens.
const std::array<TerminalStyle, 13>& terminalStyles() {
  static const std::array<TerminalStyle, 13> styles = {{
      {"xterm", {"-geometry", "80x25"}, "-e"},
      {"uxterm", {"-geometry", "80x25"}, "-e"},
      {"gnome-terminal", {"--geometry=80x25"}, "--"},
      {"xfce4-terminal", {"--geometry=80x25"}, "-x"},
      {"lxterminal", {"--geometry=80x25"}, "-e"},
      {"konsole", {"-p", "TerminalColumns=80", "-p", "TerminalRows=25"}, "-e"},
      {"sakura", {"-c", "80", "-r", "25"}, "-e"},
      {"foot", {"--window-size-chars=80x25"}, ""},
      {"kitty", {"-o", "initial_window_width=80c", "-o", "initial_window_height=25c"}, ""},
      {"alacritty", {"-o", "window.dimensions.columns=80", "-o", "window.dimensions.lines=25"},
       "-e"},
      {"lxterm", {"-geometry", "80x25"}, "-e"},
      {"koi8rxterm", {"-geometry", "80x25"}, "-e"},
      {"mate-terminal", {"--geometry=80x25"}, "-x"},
  }};
  return styles;
}

const TerminalStyle* styleOf(std::string_view name) {
  for (const TerminalStyle& style : terminalStyles())
    if (style.name == name) return &style;
  return nullptr;
}

std::string folderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string terminalName(const std::string& realPath) {
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so a bare name is kept whole.
  std::string name = realPath.substr(realPath.rfind('/') + 1);
  constexpr std::string_view WRAPPER = ".wrapper";
  // A file named just ".wrapper" keeps its name instead of becoming empty.
  if (name.size() > WRAPPER.size() && name.ends_with(WRAPPER))
    name.resize(name.size() - WRAPPER.size());
  return name;
}

std::vector<std::string> terminalArguments(const std::string& terminal,
                                           const std::string& program) {
  std::vector<std::string> arguments{terminal};
  const TerminalStyle* style = styleOf(terminalName(terminal));
  if (style == nullptr) return {terminal, "-e", program};
  arguments.insert(arguments.end(), style->sizeOptions.begin(), style->sizeOptions.end());
  if (!style->executeOption.empty()) arguments.emplace_back(style->executeOption);
  arguments.push_back(program);
  return arguments;
}

const std::vector<std::string>& knownTerminals() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const TerminalStyle& style : terminalStyles()) list.emplace_back(style.name);
    return list;
  }();
  return names;
}

std::optional<std::string> chooseTerminal(const ProgramLookup& lookup) {
  if (std::optional<std::string> chosen = lookup("x-terminal-emulator")) {
    const std::string name = terminalName(*chosen);
    // The names differ only when a suffix was cut. The lookup then gets a full path,
    // "/usr/bin/gnome-terminal", so that PATH is not searched for another copy.
    if (name != chosen->substr(chosen->rfind('/') + 1)) {
      // The wrapper translates options for old callers; the terminal itself
      // takes the size options directly.
      if (std::optional<std::string> wrapped = lookup(folderOf(*chosen) + name)) return wrapped;
    }
    return chosen;
  }
  for (const std::string& name : knownTerminals())
    if (std::optional<std::string> found = lookup(name)) return found;
  return std::nullopt;
}

}  // namespace mrv
