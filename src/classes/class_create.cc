#include "classes/class_screens.h"
#include "classes/name_field.h"
#include "records/class_files.h"
#include "shell/screen_kit.h"

namespace mrv {

namespace {

ScreenId refuseFullTable(Console& console) {
  writeAt(console, 10, 10, colours::INPUT, "All 5 classes have been assigned");
  writeAt(console, 12, 10, "Hit any key to continue");
  console.setColour(colours::NORMAL);
  console.readKey();
  return ScreenId::ClassMenu;
}

// False when the user gave up (ESC or an empty name).
bool enterClassName(Console& console, int slot, ClassRecord& record) {
  console.clearScreen();
  writeAt(console, 1, 20, colours::VALUE,
          "Creating Class # " + screenNumber(static_cast<float>(slot)));
  writeAt(console, 3, 10, colours::TITLE, "Class/Subject Name [" + std::string(20, ' ') + "]");
  clearClassRecord(record);
  const FieldResult typed = editNameField(console, 3, 30, 20, FREE_MARKER);
  if (!typed.isTyped()) return false;
  record.className = typed.text;
  record.categoryName[1] = FIRST_CATEGORY;
  record.categoryWeight[1] = 100;
  return true;
}

// False when the class was abandoned with ESC.
bool enterStudents(Console& console, ClassRecord& record) {
  int entered = 0;
  while (entered < MAX_STUDENTS) {
    int student = entered + 1;
    writeAt(console, 15, 10, colours::TITLE,
            "Student #" + screenNumber(static_cast<float>(student)));
    writeAt(console, 15, 23, "[" + std::string(25, ' ') + "]");
    const FieldResult typed = editNameField(console, 15, 24, 25, DELETED_STUDENT);
    if (typed.isEscape()) return false;
    if (typed.isEnter()) break;
    record.studentName[student] = typed.text;
    entered = student;
  }
  record.studentCount = entered;
  return true;
}

// Said once the class is saved: what was made, and where its one category,
// given unasked, can be changed.
std::string classMadeNotice(ClassSlot slot, const ClassRecord& record) {
  const int students = record.studentCount;
  return "Class " + std::to_string(slot.number()) + " \"" + record.className + "\" made with " +
         std::to_string(students) + (students == 1 ? " student" : " students") +
         "; categories: Edit, item 6";
}

}  // namespace

// Nothing reaches the class file until the last student is entered, so the
// slot stays free whenever the user gives up.
ScreenId ClassCreateScreen(Program& program) {
  Console& console = program.console;
  ClassRecord& record = program.state.classRecord;
  console.clearScreen();
  const ClassSlot slot = lowestFreeClassSlot(program.files);
  if (!slot.chosen()) return refuseFullTable(console);
  if (!enterClassName(console, slot.number(), record)) return ScreenId::ClassMenu;
  if (!enterStudents(console, record)) return ScreenId::ClassMenu;
  writeNewClassFile(program.files, slot, record);
  console.showNoticeUntilKey(classMadeNotice(slot, record));
  return ScreenId::ClassMenu;
}

}  // namespace mrv
