#include "app/screen_table.h"

#include "setup/comments_screen.h"
#include "setup/one_value_screens.h"
#include "setup/setup_menu.h"
#include "setup/text_lines_screen.h"
#include "shell/main_menu.h"
#include "shell/title_screen.h"

namespace mrv {

namespace {

const ScreenEntry SCREENS[] = {
    {ScreenId::Title, TitleScreen},
    {ScreenId::MainMenu, MainMenu},
    {ScreenId::SetupMenu, SetupMenu},
    {ScreenId::SetupTeacherName, TeacherNameScreen},
    {ScreenId::SetupSchoolName, SchoolNameScreen},
    {ScreenId::SetupAcademicYear, AcademicYearScreen},
    {ScreenId::SetupTelephone, TelephoneScreen},
    {ScreenId::SetupComments, ProgressCommentsScreen},
    {ScreenId::SetupTextLines, TextLinesScreen},
};

}  // namespace

std::span<const ScreenEntry> screenTable() { return SCREENS; }

}  // namespace mrv
