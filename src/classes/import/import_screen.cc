#include "classes/import/import_screen.h"

#include "classes/import/class_import.h"
#include "classes/import/class_list_shelf.h"
#include "shell/screen_kit.h"
#include "storage/cp437.h"

namespace mrv {

namespace {

constexpr std::size_t MOST_OFFERED = 8;
constexpr int FIRST_RESULT_ROW = 23;
constexpr int RESULT_ROWS = 3;
// One short of the screen's width: a character in the last cell of row 25
// would scroll the screen on some terminals.
constexpr size_t ROW_WIDTH = 79;


Menu listMenu(const std::vector<ShelfFile>& offered) {
  Menu menu{"Import a Class List", "Which class list would you like to import?", {}, std::nullopt};
  for (size_t i = 0; i < offered.size(); ++i) {
    std::string name = fittedInCp437(offered[i].name, 33, CutAt::End);
    name.resize(34, ' ');
    menu.items.push_back({std::to_string(i + 1), name + offered[i].folder, ScreenId::ClassImport});
  }
  menu.items.push_back({"9", "Return to Class menu", ScreenId::ClassMenu});
  return menu;
}

// The lines in screen text, a long one broken at blanks onto the next rows.
std::vector<std::string> screenRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    std::string rest = shownInCp437(line);
    while (rest.size() > ROW_WIDTH) {
      size_t cut = rest.rfind(' ', ROW_WIDTH);
      if (cut == std::string::npos || cut == 0) cut = ROW_WIDTH;
      rows.push_back(rest.substr(0, cut));
      rest = rest.substr(rest[cut] == ' ' ? cut + 1 : cut);
    }
    rows.push_back(rest);
  }
  return rows;
}

void showResult(Console& console, const std::vector<std::string>& lines) {
  const std::vector<std::string> rows = screenRows(lines);
  console.setColour(colours::NORMAL);
  for (int r = 0; r < RESULT_ROWS; ++r) {
    console.moveCursor(FIRST_RESULT_ROW + r, 1);
    console.write(std::string(ROW_WIDTH, ' '));
    if (r < static_cast<int>(rows.size()))
      writeAt(console, FIRST_RESULT_ROW + r, 1, rows[static_cast<size_t>(r)]);
  }
}

bool askAgain(Console& console, int heldBy) {
  const std::string question =
      "Class " + std::to_string(heldBy) + " already holds this list. Import it again? (Y/N)";
  showResult(console, {question});
  YesNoQuestion asked;
  asked.row = FIRST_RESULT_ROW;
  asked.answerColumn = static_cast<int>(question.size()) + 2;
  asked.escape = YesNoEscape::MeansNo;
  return askYesNo(console, asked) == YesNoAnswer::Yes;
}

// As the command imports: a disk fault is one more reason on rows 23 to 25,
// not the error trap's retry, since nothing has been written.
void importFile(Program& program, const ShelfFile& file) {
  ImportChoice choice;
  choice.nameRemedy = "rename the file to the class name";
  for (;;) {
    try {
      const ImportedClass imported =
          importClassBytes(program.files.disk(), program.shelf.read(file.path), file.name, choice);
      std::vector<std::string> lines = {importSummary(imported)};
      if (imported.encoding == TextEncoding::Windows1252)
        lines.push_back("read as Windows-1252, since " + file.name + " is not UTF-8");
      showResult(program.console, lines);
      return;
    } catch (const ImportRefused& refusal) {
      if (refusal.heldBy > 0 && !choice.again) {
        choice.again = askAgain(program.console, refusal.heldBy);
        if (choice.again) continue;
        showResult(program.console, {});
        return;
      }
      program.console.beep();
      showResult(program.console, refusal.reasons);
      return;
    }
  }
}

}  // namespace

ScreenId ClassImportScreen(Program& program) {
  const std::vector<ShelfFile> offered = offeredClassLists(program.shelf, MOST_OFFERED);
  const Menu menu = listMenu(offered);
  drawMenu(program.console, program.state, menu);
  if (offered.empty()) {
    writeAt(program.console, 11, 23, colours::NORMAL,
            "No class list was found in the data folder,");
    writeAt(program.console, 12, 23, "the home folder, Downloads or Documents.");
  }
  for (;;) {
    const Key key = waitForChoice(program.console, [&](const Key& k) {
      const int n = keyValue(k);
      return k == keys::ESCAPE || k == keys::ENTER || n == 9 ||
             (n >= 1 && n <= static_cast<int>(offered.size()));
    });
    const int n = keyValue(key);
    if (n < 1 || n > static_cast<int>(offered.size())) return ScreenId::ClassMenu;
    importFile(program, offered[static_cast<size_t>(n - 1)]);
  }
}

}  // namespace mrv
