/*
 * Checks the argument lists and the choice of terminal on made-up paths, so no terminal has to be
 * installed and none is started. Both tests walk a table of cases and go on after a mismatch,
 * naming the case by its terminal or reason. A map takes the place of the PATH search and answers
 * only to the exact string it is asked for.
 */
#include "launcher/terminal_choice.h"

#include <gtest/gtest.h>

#include <map>

namespace mrv {
namespace {

using Arguments = std::vector<std::string>;

// Whole lists are compared, so order counts too: the terminal's path, its size options, the option
// before the program if it has one, and the program last.
TEST(TerminalChoice, EachKnownTerminalGetsItsOwnSizeOption) {
  const std::string p = "/usr/bin/merivane";
  struct Case {
    const char* terminal;
    Arguments arguments;
  } cases[] = {
      {"/usr/bin/xterm", {"/usr/bin/xterm", "-geometry", "80x25", "-e", p}},
      {"/usr/bin/uxterm", {"/usr/bin/uxterm", "-geometry", "80x25", "-e", p}},
      {"/usr/bin/gnome-terminal", {"/usr/bin/gnome-terminal", "--geometry=80x25", "--", p}},
      {"/usr/bin/xfce4-terminal", {"/usr/bin/xfce4-terminal", "--geometry=80x25", "-x", p}},
      {"/usr/bin/lxterminal", {"/usr/bin/lxterminal", "--geometry=80x25", "-e", p}},
      {"/usr/bin/konsole",
       {"/usr/bin/konsole", "-p", "TerminalColumns=80", "-p", "TerminalRows=25", "-e", p}},
      {"/usr/bin/sakura", {"/usr/bin/sakura", "-c", "80", "-r", "25", "-e", p}},
      // foot and kitty take the program as their last arguments
      {"/usr/bin/foot", {"/usr/bin/foot", "--window-size-chars=80x25", p}},
      {"/usr/bin/kitty",
       {"/usr/bin/kitty", "-o", "initial_window_width=80c", "-o", "initial_window_height=25c", p}},
      {"/usr/bin/alacritty",
       {"/usr/bin/alacritty", "-o", "window.dimensions.columns=80", "-o",
        "window.dimensions.lines=25", "-e", p}},
      // a wrapper's options are those of the terminal it wraps
      {"/usr/bin/gnome-terminal.wrapper",
       {"/usr/bin/gnome-terminal.wrapper", "--geometry=80x25", "--", p}},
      // an unknown terminal gets -e alone
      {"/usr/bin/rxvt-unicode", {"/usr/bin/rxvt-unicode", "-e", p}},
  };
  for (const Case& c : cases) EXPECT_EQ(terminalArguments(c.terminal, p), c.arguments) << c.terminal;
}

// A fake PATH: names and paths to the real paths they lead to.
ProgramLookup lookupIn(std::map<std::string, std::string> installed) {
  // The map is captured by value, so the lookup stays usable after the function's own argument is
  // gone.
  return [installed](const std::string& name) -> std::optional<std::string> {
    auto found = installed.find(name);
    if (found == installed.end()) return std::nullopt;
    return found->second;
  };
}

// Keys must be spelled as chooseTerminal asks for them. In the wrapper case the wrapped terminal
// is keyed by its full path, since it is asked for as the wrapper's folder plus the shortened
// name; the key "gnome-terminal" would not be found there.
TEST(TerminalChoice, TheDesktopsChoiceFirstThenTheFirstKnownTerminal) {
  struct Case {
    const char* reason;
    std::map<std::string, std::string> installed;
    std::optional<std::string> chosen;
  } cases[] = {
      {"x-terminal-emulator resolved to the real program",
       {{"x-terminal-emulator", "/usr/bin/sakura"}, {"xterm", "/usr/bin/xterm"}},
       "/usr/bin/sakura"},
      {"a wrapper gives way to the terminal beside it",
       {{"x-terminal-emulator", "/usr/bin/gnome-terminal.wrapper"},
        {"/usr/bin/gnome-terminal", "/usr/bin/gnome-terminal"}},
       "/usr/bin/gnome-terminal"},
      {"a wrapper alone is kept",
       {{"x-terminal-emulator", "/usr/bin/xfce4-terminal.wrapper"}},
       "/usr/bin/xfce4-terminal.wrapper"},
      {"no choice of the desktop: the first known terminal",
       {{"konsole", "/usr/bin/konsole"}, {"xterm", "/usr/bin/xterm"}},
       "/usr/bin/xterm"},
      {"nothing installed", {}, std::nullopt},
  };
  // In the case without a desktop choice, konsole comes before xterm in the sorted map, yet xterm
  // is expected: the order of the known terminals decides, not that of the lookup.
  for (const Case& c : cases) EXPECT_EQ(chooseTerminal(lookupIn(c.installed)), c.chosen) << c.reason;
}

}  // namespace
}  // namespace mrv
