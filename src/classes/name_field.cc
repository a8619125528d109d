/*
 * Repeats editTextField until the user leaves the field or types something other than the refused
 * text, hiding the cursor after each try and blanking the field after a refusal.
 */
#include "classes/name_field.h"

#include "shell/screen_kit.h"

namespace mrv {

FieldResult editNameField(Console& console, int row, int column, int maxLength,
                          const std::string& refused) {
  int drawnIn = console.colour();
  for (;;) {
    FieldResult typed = editTextField(console, row, column, maxLength);
    console.hideCursor();
    if (!typed.isTyped() || typed.text != refused) return typed;
    console.beep();
    writeAt(console, row, column, drawnIn, std::string(static_cast<size_t>(maxLength), ' '));
  }
}

}  // namespace mrv
