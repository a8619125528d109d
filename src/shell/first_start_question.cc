/*
 * Draws the title screen, writes the question beneath it and turns the answer into true or false.
 * The folder is fitted to one row first, so a long path cannot spill into the question.
 */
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

// A control byte of the name is shown in caret form, not as a glyph.
std::string folderOnOneRow(const std::string& folder) {
  return fittedInCp437(folder, ROW_WIDTH, CutAt::Start);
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
  // The question fills columns 2 to 37 and a blank follows, so the answer goes to 2 + 36 + 1 = 39.
  question.answerColumn = COLUMN + static_cast<int>(QUESTION.size()) + 1;
  question.escape = YesNoEscape::MeansNo;
  return askYesNo(console, question) == YesNoAnswer::Yes;
}

}  // namespace mrv
