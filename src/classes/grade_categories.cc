#include "classes/class_screens.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

constexpr int MAX_WEIGHT = 100;

// The categories being typed; the class keeps its own until they are
// confirmed.
struct CategoryEntry {
  std::array<std::string, MAX_CATEGORIES + 1> name;
  std::array<float, MAX_CATEGORIES + 1> weight{};
};

void drawCurrentCategories(Console& console, const ClassRecord& record) {
  console.clearScreen();
  writeAt(console, 2, 22, colours::TITLE, "Editing Class : ");
  console.setColour(colours::VALUE);
  console.write(record.className);
  for (int p = 1; p <= MAX_CATEGORIES; ++p) {
    writeAt(console, 3 + p, 13, colours::TITLE,
            "Grade Category" + screenNumber(static_cast<float>(p)) + " ");
    console.setColour(colours::VALUE);
    console.write(record.categoryName[p]);
    writeAt(console, 3 + p, 47, colours::TITLE, "Weight ");
    console.setColour(colours::VALUE);
    console.write(screenNumber(record.categoryWeight[p]));
    writeAt(console, 3 + p, 59, " %");
  }
}

// A named category needs a weight from 1 to 100; the field is asked again
// until it has one. False on ESC.
bool enterWeight(Console& console, int row, float* weight) {
  for (;;) {
    writeAt(console, row, 21, colours::TITLE, "Weight  [   ]");
    const FieldResult typed = editDigitField(console, row, 30, 3);
    console.hideCursor();
    if (typed.isEscape()) return false;
    float value = typed.value();
    if (value >= 1 && value <= MAX_WEIGHT) {
      *weight = value;
      return true;
    }
    console.beep();
  }
}

// Names and weights until an empty name or the third category. False on ESC.
bool enterCategories(Console& console, CategoryEntry& entry) {
  entry = CategoryEntry{};
  for (int p = 1; p <= MAX_CATEGORIES; ++p) {
    int row = 2 * p + 8;
    writeAt(console, row, 10, colours::TITLE,
            "Grade Category" + screenNumber(static_cast<float>(p)) + "  [" +
                std::string(10, ' ') + "]");
    const FieldResult typed = editTextField(console, row, 30, 10);
    console.hideCursor();
    if (typed.isEscape()) return false;
    if (typed.isEnter()) return true;
    entry.name[p] = typed.text;
    if (!enterWeight(console, row + 1, &entry.weight[p])) return false;
  }
  return true;
}

// With no category in use there is nothing to weigh.
bool weightsTotal100(const CategoryEntry& entry) {
  if (entry.name[1].empty()) return true;
  float total = 0;
  for (int p = 1; p <= MAX_CATEGORIES; ++p) total += entry.weight[p];
  return total == MAX_WEIGHT;
}

void refuseWeights(Console& console) {
  console.beep();
  writeAt(console, 18, 10, colours::VALUE, "Weights must total 100. Please reenter data.");
  console.setColour(colours::NORMAL);
  for (int row = 10; row <= 15; ++row) writeAt(console, row, 10, std::string(60, ' '));
}

bool confirmed(Console& console) {
  const YesNoQuestion question{.text = "Is this information correct (Y/N) ?             ",
                               .row = 18,
                               .textColumn = 10,
                               .answerColumn = 48,
                               .echoAnswer = true};
  return askYesNo(console, question) == YesNoAnswer::Yes;
}

}  // namespace

// All three categories are replaced at once, and only on a confirmed entry;
// ESC in any field leaves the class as it was.
ScreenId GradeCategoriesScreen(Program& program) {
  Console& console = program.console;
  ClassRecord& record = program.state.classRecord;
  drawCurrentCategories(console, record);
  CategoryEntry entry;
  for (;;) {
    if (!enterCategories(console, entry)) return ScreenId::ClassEditMenu;
    if (weightsTotal100(entry)) break;
    refuseWeights(console);
  }
  if (!confirmed(console)) return ScreenId::GradeCategories;
  for (int p = 1; p <= MAX_CATEGORIES; ++p) {
    record.categoryName[p] = entry.name[p];
    record.categoryWeight[p] = entry.weight[p];
  }
  return ScreenId::ClassEditMenu;
}

}  // namespace mrv
