// What the real program sends to a real pseudo-terminal for the commonest
// updates: one typed character, one Backspace, the main menu after the
// title and after a sub-menu. Few bytes keep the program quick over a slow line or a remote
// session.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "pty/minimal_paint.h"
#include "pty/pseudo_terminal.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

using pty::milliseconds;

struct Figures {
  std::string title, echo, backspace, mainMenu, backToMainMenu;
};

class TerminalBytes : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-bytes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    pty::PseudoTerminal init(command({"--init"}));
    ASSERT_EQ(init.waitExit(milliseconds(10000)), 0);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  pty::Command command(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), MERIVANE_BINARY);
    return {arguments,
            directory_,
            {{"TERM", GetParam()}, {"LANG", "C.UTF-8"}, {"ASAN_OPTIONS", "detect_leaks=0"}}};
  }

  // Types a date on the title screen, measuring along the way, and ends
  // the program from the main menu. Each figure is what the program wrote
  // from a key until it waited for the next one.
  Figures measure() {
    Figures figures;
    pty::PseudoTerminal program(command({}));
    EXPECT_TRUE(program.waitUntilSettled(&figures.title));
    // The first key replaces the month the field starts with; the next one
    // is a plain echo.
    EXPECT_TRUE(program.typeAndSettle("M"));
    EXPECT_TRUE(program.typeAndSettle("a", &figures.echo));
    EXPECT_TRUE(program.typeAndSettle("\x7f", &figures.backspace));
    EXPECT_TRUE(program.typeAndSettle("ar\r05\r1994"));
    EXPECT_TRUE(program.typeAndSettle("\r", &figures.mainMenu));
    EXPECT_TRUE(program.typeAndSettle("1"));
    EXPECT_TRUE(program.typeAndSettle("\x1b", &figures.backToMainMenu));
    program.send("9");
    EXPECT_EQ(program.waitExit(milliseconds(10000)), 0);
    return figures;
  }

  std::string directory_;
};

// The same cells as the real program shows them, drawn as cheaply as a
// terminal allows.
size_t minimalMainMenu() {
  TestRig rig;
  rig.type("Mar\r05\r1994\r");
  rig.runFromStart();
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  return pty::minimalPaintBytes(rig.screen());
}

TEST_P(TerminalBytes, CommonUpdatesSendLittleMoreThanTheirCells) {
  Figures figures = measure();
  ASSERT_NE(figures.title.find("Todays Date"), std::string::npos);
  ASSERT_NE(figures.echo.find('a'), std::string::npos);
  ASSERT_NE(figures.mainMenu.find("Main Menu"), std::string::npos);
  size_t minimal = minimalMainMenu();
  RecordProperty("echo", static_cast<int>(figures.echo.size()));
  RecordProperty("backspace", static_cast<int>(figures.backspace.size()));
  RecordProperty("main_menu", static_cast<int>(figures.mainMenu.size()));
  // The colour of the field, the character, and the reset that ends every
  // update of the terminal library.
  EXPECT_LE(figures.echo.size(), 17u) << testing::PrintToString(figures.echo);
  EXPECT_LE(figures.backspace.size(), 20u) << testing::PrintToString(figures.backspace);
  EXPECT_LE(figures.mainMenu.size() * 10, minimal * 13)
      << figures.mainMenu.size() << " bytes against a minimal paint of " << minimal;
  // From the set-up menu, whose layout is much the same, changing the
  // screen beats clearing it.
  ASSERT_NE(figures.backToMainMenu.find("Main Menu"), std::string::npos);
  EXPECT_LT(figures.backToMainMenu.size(), figures.mainMenu.size());
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalBytes,
                         testing::Values("xterm-256color", "tmux-256color"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('-'));
                         });

}  // namespace
}  // namespace mrv
