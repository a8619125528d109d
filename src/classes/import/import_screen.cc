/*
 * Runs the import page: it lists the class lists found, takes a number key and imports that file,
 * staying on the page until the user leaves. An import is a loop of attempts. A refusal that an
 * answer could settle leads to a question, the answer goes into the ImportChoice, and the same
 * bytes are tried again; other refusals are shown and end it. Helpers that cover the list with a
 * page of their own rely on the `drawList` callback to bring it back.
 */
#include "classes/import/import_screen.h"

#include <functional>

#include "classes/import/class_import.h"
#include "classes/import/class_list_reader.h"
#include "classes/import/class_list_shelf.h"
#include "classes/import/import_questions.h"
#include "shell/screen_kit.h"
#include "storage/cp437.h"

namespace mrv {

namespace {

// Keeps each choice to one digit and leaves 9 for the way back.
constexpr std::size_t MOST_OFFERED = 8;

Menu listMenu(const std::vector<ShelfFile>& offered) {
  Menu menu{"Import a Class List", "Which class list would you like to import?", {}, std::nullopt};
  for (size_t i = 0; i < offered.size(); ++i) {
    // A name is cut to 33 characters and padded to 34, so the folders line up with at least one
    // blank before them.
    std::string name = fittedInCp437(offered[i].name, 33, CutAt::End);
    name.resize(34, ' ');
    menu.items.push_back({std::to_string(i + 1), name + offered[i].folder, ScreenId::ClassImport});
  }
  menu.items.push_back({"9", "Return to Class menu", ScreenId::ClassMenu});
  return menu;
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

// The class list's bytes, read as the teacher says when they are not
// Unicode: the encoding chosen on `readAs`. Nullopt when the teacher went
// back. Throws ImportRefused.
std::optional<std::string> listBytes(Program& program, const ShelfFile& file,
                                     const std::function<void()>& drawList,
                                     ImportChoice& choice, std::string& readAs) {
  std::string bytes = program.shelf.read(file.path);
  if (isUnicodeText(bytes)) return bytes;
  const EncodingAnswer answer = askEncoding(program.console, program.state, bytes);
  // Not asked means that no offered encoding reads the names; the bytes go on unchanged and the
  // import gives the reason.
  if (!answer.asked) return bytes;
  // Comes before the check of the answer, since the question's page has covered the list whichever
  // way it ended.
  drawList();
  if (!answer.chosen) return std::nullopt;
  // Two names for one encoding: this one is for the reader, `readAs` for the result line.
  choice.encoding = answer.chosen->iconvName;
  readAs = answer.chosen->name;
  return bytes;
}

// As the command imports: a disk fault is one more reason on rows 23 to 25,
// not the error trap's retry, since nothing has been written. Each question
// that a refusal leaves open is asked, and the import tried again.
void importFile(Program& program, const ShelfFile& file, const std::function<void()>& drawList) {
  Console& console = program.console;
  ImportChoice choice;
  choice.nameRemedy.clear();  // the screen asks for the name instead
  std::optional<std::string> bytes;
  std::string readAs;
  std::string nameShown = classNameSuggested(file.name);
  for (;;) {
    try {
      // Read on the first round only, so later tries neither read the file again nor repeat the
      // encoding question. A failed read throws into the same handler as a refused import.
      if (!bytes) bytes = listBytes(program, file, drawList, choice, readAs);
      if (!bytes) return;
      const ImportedClass imported =
          importClassBytes(program.files.disk(), *bytes, file.name, choice);
      std::vector<std::string> lines = {importSummary(imported)};
      // The line appears when the user chose the encoding, or when the reader settled on
      // Windows-1252 by itself and `readAs` is still empty.
      if (!readAs.empty() || imported.encoding == TextEncoding::Windows1252)
        lines.push_back("read as " + (readAs.empty() ? "Windows-1252" : readAs) + ", since " +
                        file.name + " is not UTF-8");
      showResult(console, lines);
      return;
    } catch (const ImportRefused& refusal) {
      // `again` keeps this from being asked twice. A No clears the question and ends the import
      // without a refusal message.
      if (refusal.heldBy > 0 && !choice.again) {
        choice.again = askAgain(console, refusal.heldBy);
        if (choice.again) continue;
        showResult(console, {});
        return;
      }
      // A No falls through to the later checks, so the faults are then shown in full. After a Yes
      // the flag stops a second asking.
      if (!refusal.nearestNames.empty() && !choice.nearestLetters &&
          askNearestLetters(console, refusal.nearestNames)) {
        choice.nearestLetters = true;
        continue;
      }
      // May come round more than once, since a new name can be unfit too; the field then starts
      // with what was typed last.
      if (refusal.classNameUnfit) {
        std::optional<std::string> name = askClassName(console, refusal.reasons.at(0), nameShown);
        showResult(console, {});
        if (!name) return;
        choice.className = *name;
        // A name that code page 437 cannot hold leaves the field empty.
        nameShown = utf8ToCp437(*name).value_or("");
        continue;
      }
      console.beep();
      if (showRefusal(console, program.state, file.name, refusal)) drawList();
      return;
    }
  }
}

}  // namespace

ScreenId ClassImportScreen(Program& program) {
  // The folders are searched once on entry, so a file saved later appears when the page is opened
  // again.
  const std::vector<ShelfFile> offered = offeredClassLists(program.shelf, MOST_OFFERED);
  const Menu menu = listMenu(offered);
  // Captures by reference, which holds because `offered` and `menu` live until the screen is left.
  const auto drawList = [&] {
    drawMenu(program.console, program.state, menu);
    if (offered.empty()) {
      writeAt(program.console, 11, 23, colours::NORMAL,
              "No class list was found in the data folder,");
      writeAt(program.console, 12, 23, "the home folder, Downloads or Documents.");
    }
  };
  drawList();
  for (;;) {
    const Key key = waitForChoice(program.console, [&](const Key& k) {
      const int n = keyValue(k);
      return k == keys::ESCAPE || k == keys::ENTER || n == 9 ||
             (n >= 1 && n <= static_cast<int>(offered.size()));
    });
    const int n = keyValue(key);
    // Escape, Enter and 9 are the accepted keys outside the list's numbers, and all lead back.
    if (n < 1 || n > static_cast<int>(offered.size())) return ScreenId::ClassMenu;
    importFile(program, offered[static_cast<size_t>(n - 1)], drawList);
  }
}

}  // namespace mrv
