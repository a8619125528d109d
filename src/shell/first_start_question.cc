#include "shell/first_start_question.h"

#include "shell/screen_kit.h"
#include "shell/title_screen.h"
#include "storage/cp437.h"

namespace mrv {

namespace {

constexpr size_t ROW_WIDTH = 78;
constexpr int COLUMN = 2;
const std::string QUESTION = "Make a new installation there? (Y/N)";

}  // namespace

std::string folderOnOneRow(const std::string& folder) {
  std::string shown;
  for (size_t at = 0; at < folder.size();) {
    const std::optional<unsigned char> code = unicodeToCp437(decodeUtf8(folder, at));
    shown += code ? static_cast<char>(*code) : '?';
  }
  if (shown.size() <= ROW_WIDTH) return shown;
  return "..." + shown.substr(shown.size() - (ROW_WIDTH - 3));
}

bool askForNewInstallation(Console& console, const std::string& folder) {
  console.clearScreen();
  console.setTextMode();
  drawTitle(console);
  writeAt(console, 22, COLUMN, colours::NORMAL, "There is no Merivane data in");
  writeAt(console, 23, COLUMN, colours::VALUE, folderOnOneRow(folder));
  writeAt(console, 24, COLUMN, colours::NORMAL, QUESTION);
  YesNoQuestion question;
  question.row = 24;
  question.answerColumn = COLUMN + static_cast<int>(QUESTION.size()) + 1;
  question.escape = YesNoEscape::MeansNo;
  return askYesNo(console, question) == YesNoAnswer::Yes;
}

}  // namespace mrv
