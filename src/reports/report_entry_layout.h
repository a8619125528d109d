// Where the entry screen puts things: the comment list, the student line,
// the comment fields of row 17, the grade rows 18 to 20 with the names of
// their categories, the additional comment on row 22 and the key hint of
// row 23.
#pragma once

#include <string>

#include "shell/console/console.h"
#include "shell/state.h"

namespace mrv {

constexpr int COMMENT_ROW = 17;
constexpr int COMMENT_FIELDS_PER_GROUP = 4;
constexpr int COMMENT_GROUPS = 6;
constexpr int ADDITIONAL_COMMENT_ROW = 22;
constexpr int ADDITIONAL_COMMENT_COLUMN = 4;
constexpr int ADDITIONAL_COMMENT_LENGTH = 75;

// The whole screen. A quick report has no count and no A/R/S on row 16.
void drawEntryScreen(Console& console, const ProgramState& state, bool quickReport);

// Empties what the previous student left: the marks beside the list, the
// student's name, the status, the comment fields, the grades, the
// additional comment and the confirmation question.
void resetStudentRows(Console& console);

// What the keys of the A/R/S question do, on row 23 while it is asked;
// rows 24 and 25 stay free for the confirmation and the cancel question.
inline const std::string STATUS_KEYS_HINT =
    "A/Enter: write report   R: no report   S: stop, keep for later   Esc: cancel";
// The same question when a student of a complete set is corrected: the
// answer given before is kept by Enter, and a correction cannot stop.
inline const std::string CORRECTION_KEYS_HINT =
    "Enter: keep   A: write report   R: no report   Esc: give up this correction";
constexpr int STATUS_KEYS_ROW = 23;
void showStatusKeys(Console& console, const std::string& hint = STATUS_KEYS_HINT);
void hideStatusKeys(Console& console);

// The student's number (none for a quick report: pass 0) and name on
// row 16, in colour 15; leaves colour 7 set.
void showStudent(Console& console, int number, const std::string& name);

// The "*" beside comment n (1 to 28) of the list.
void markComment(Console& console, int n);
void unmarkComment(Console& console, int n);

// Renumbers the four comment labels for group g (1 to 6) and empties their
// fields.
void labelCommentGroup(Console& console, int group);
int commentFieldColumn(int field);  // field 1 to 4 of a group

// Grade slot k (1 to 8) of category c (1 to 3): its number in black on white.
void labelGradeSlot(Console& console, int category, int slot);
int gradeRow(int category);
int gradeFieldColumn(int slot);

}  // namespace mrv
