/*
 * Shows the current class name and takes a new one of up to 20 characters into the record in
 * memory. Leaving the field without typed text keeps the old name. Either way control returns to
 * the edit menu, which writes the record when the user goes on to the class list.
 */
#include "classes/class_screens.h"
#include "classes/name_field.h"
#include "shell/screen_kit.h"
#include "storage/data_files.h"

namespace mrv {

ScreenId ClassRenameScreen(Program& program) {
  Console& console = program.console;
  ClassRecord& record = program.state.classRecord;
  console.clearScreen();
  writeAt(console, 10, 10, colours::NORMAL, "Current Class/Subj. is: ");
  console.setColour(colours::VALUE);
  console.write(record.className);
  writeAt(console, 12, 10, colours::NORMAL,
          "Change to (20 char's) :[" + std::string(20, ' ') + "]");
  const FieldResult typed = editNameField(console, 12, 34, 20, FREE_MARKER);
  if (!typed.isTyped()) {
    console.clearScreen();
    return ScreenId::ClassEditMenu;
  }
  record.className = typed.text;
  return ScreenId::ClassEditMenu;
}

}  // namespace mrv
