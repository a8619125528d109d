#include "app/screen_table.h"

#include "shell/main_menu.h"
#include "shell/title_screen.h"

namespace mrv {

namespace {

const ScreenEntry SCREENS[] = {
    {ScreenId::Title, TitleScreen},
    {ScreenId::MainMenu, MainMenu},
};

}  // namespace

std::span<const ScreenEntry> screenTable() { return SCREENS; }

}  // namespace mrv
