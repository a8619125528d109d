/*
 * Draws the report entry screen and holds the arithmetic that places its fields. drawEntryScreen
 * clears the screen and lays down the fixed parts; resetStudentRows then empties what belongs to
 * one student without redrawing the comment texts or category names. The remaining functions fill
 * in or mark single places on that layout. Positions are written out in several functions, so
 * moving a field means changing its label, its blanking and its column function together.
 */
#include "reports/report_entry_layout.h"

#include <algorithm>

#include "shell/screen_kit.h"
#include "storage/output_template.h"

namespace mrv {

namespace {

// The blank before each number falls in columns 1 and 41, where markComment puts its star.
const std::string COMMENT_LIST_TEMPLATE =
    " ## \\                                  \\ ## \\                                 \\";
constexpr int LIST_ROWS = 14;
constexpr int BLACK = 0;
constexpr int WHITE = 7;

// Drawn from column 44, the brackets leave 45 to 69 for a name of up to 25 characters.
const std::string STUDENT_BRACKETS = "[" + std::string(25, ' ') + "]";
const std::string ADDITIONAL_COMMENT_FIELD = "1.[" + std::string(75, ' ') + "]";
const std::string BLANKS_60(60, ' ');

void drawCommentList(Console& console, const SettingsRecord& settings) {
  // Two comments share a row: i = 1 puts comments 1 and 15 in row 2, and i = 14 puts 14 and 28 in
  // row 15.
  for (int i = 1; i <= LIST_ROWS; ++i)
    writeAt(console, 1 + i, 1, colours::TITLE,
            formatWithTemplate(COMMENT_LIST_TEMPLATE, {i, settings.comments[i], i + LIST_ROWS,
                                                       settings.comments[i + LIST_ROWS]}));
}

void drawStudentLine(Console& console, const ClassRecord& record, bool quickReport) {
  writeAt(console, 16, 1, colours::VALUE, record.className);
  if (quickReport) {
    writeAt(console, 16, 22, colours::VALUE, "Quick Report");
    writeAt(console, 16, 35, colours::NORMAL, "Student  " + STUDENT_BRACKETS);
  } else {
    // The gap after # covers columns 23 to 26, which showStudent fills with the student's number.
    writeAt(console, 16, 22, colours::NORMAL, "#    of" + screenNumber(record.studentCount));
    writeAt(console, 16, 35, colours::NORMAL, "Student  " + STUDENT_BRACKETS + "(A/R/S)");
  }
}

}  // namespace

void drawEntryScreen(Console& console, const ProgramState& state, bool quickReport) {
  console.clearScreen();
  writeAt(console, 1, 26, colours::VALUE, "Progress Report Comments");
  drawCommentList(console, state.settings);
  drawStudentLine(console, state.classRecord, quickReport);
  console.setColour(colours::NORMAL);
  for (int q = 1; q <= COMMENT_FIELDS_PER_GROUP; ++q)
    writeAt(console, COMMENT_ROW, 20 * q - 19, "Comment " + std::to_string(q));
  for (int c = 1; c <= MAX_CATEGORIES; ++c)
    writeAt(console, gradeRow(c), 1, state.classRecord.categoryName[c]);
  writeAt(console, 21, 1, "Additional Comment: ( 75 char's )");
  writeAt(console, ADDITIONAL_COMMENT_ROW, 1, ADDITIONAL_COMMENT_FIELD);
}

void resetStudentRows(Console& console) {
  console.setColour(colours::NORMAL);
  for (int row = 2; row <= 1 + LIST_ROWS; ++row) {
    writeAt(console, row, 1, " ");
    writeAt(console, row, 41, " ");
  }
  writeAt(console, 16, 44, STUDENT_BRACKETS);
  writeAt(console, 16, 78, " ");
  writeAt(console, COMMENT_ROW, 9, "1 [  ]  ");
  writeAt(console, COMMENT_ROW, 29, "2 [  ] ");
  writeAt(console, COMMENT_ROW, 49, "3 [  ] ");
  writeAt(console, COMMENT_ROW, 69, "4 [  ] ");
  // Starts at column 17 to spare the category names at the left, and clears the grades through
  // column 76.
  for (int c = 1; c <= MAX_CATEGORIES; ++c) writeAt(console, gradeRow(c), 17, BLANKS_60);
  writeAt(console, ADDITIONAL_COMMENT_ROW, 1, ADDITIONAL_COMMENT_FIELD);
  writeAt(console, 24, 10, BLANKS_60);
}

void showStatusKeys(Console& console, const std::string& hint) {
  writeAt(console, STATUS_KEYS_ROW, 1, colours::NORMAL, hint);
}

void hideStatusKeys(Console& console) {
  // Either hint may be showing, so the blanks are as long as the longer one.
  writeAt(console, STATUS_KEYS_ROW, 1, colours::NORMAL,
          std::string(std::max(STATUS_KEYS_HINT.size(), CORRECTION_KEYS_HINT.size()), ' '));
}

void showStudent(Console& console, int number, const std::string& name) {
  console.setColour(colours::VALUE);
  // With 0 or less just the name is written, which keeps the Quick Report label in these columns
  // whole.
  if (number > 0) writeAt(console, 16, 23, screenNumber(static_cast<float>(number)));
  writeAt(console, 16, 45, name);
  console.setColour(colours::NORMAL);
}

// Comment 14 is starred in row 15, column 1, and comment 15 in row 2, column 41.
void markComment(Console& console, int n) {
  if (n <= LIST_ROWS)
    writeAt(console, n + 1, 1, colours::NORMAL, "*");
  else
    writeAt(console, n - LIST_ROWS + 1, 41, colours::NORMAL, "*");
}

// Must use the same positions as markComment, or a star would be left behind.
void unmarkComment(Console& console, int n) {
  if (n <= LIST_ROWS)
    writeAt(console, n + 1, 1, colours::NORMAL, " ");
  else
    writeAt(console, n - LIST_ROWS + 1, 41, colours::NORMAL, " ");
}

void labelCommentGroup(Console& console, int group) {
  console.setColour(colours::NORMAL);
  for (int q = 1; q <= COMMENT_FIELDS_PER_GROUP; ++q) {
    // Groups count from 1: with four fields to a group, group 2 is numbered 5 to 8.
    int number = COMMENT_FIELDS_PER_GROUP * (group - 1) + q;
    writeAt(console, COMMENT_ROW, 20 * q - 12, screenNumber(static_cast<float>(number)));
    // The bracket overwrites the trailing blank of a two-digit number.
    writeAt(console, COMMENT_ROW, 20 * q - 9, "[  ");
  }
}

// Counts fields within the group: field 1 starts in column 12, just after its bracket in column
// 11.
int commentFieldColumn(int field) { return 20 * field - 8; }

void labelGradeSlot(Console& console, int category, int slot) {
  console.setColour(BLACK, WHITE);
  writeAt(console, gradeRow(category), 7 * slot + 10, screenNumber(static_cast<float>(slot)));
  // The background was changed too, so both colours are set back; otherwise later text could come
  // out on white.
  console.setColour(colours::NORMAL, BLACK);
}

// Category 1 is in row 18, directly below the comment fields, and category 3 in row 20.
int gradeRow(int category) { return 17 + category; }

// Three columns right of where labelGradeSlot starts the number: slot 2 has its label from column
// 24 and its grade from 27.
int gradeFieldColumn(int slot) { return 7 * slot + 13; }

}  // namespace mrv
