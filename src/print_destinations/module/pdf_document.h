// Printed text as a PDF document: each sheet of printed text one page, each
// character at its column of a fixed grid, in DejaVu Sans Mono with its
// glyphs embedded, so that the text can be searched, copied and read aloud.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "print_destinations/paper.h"

namespace mrv {

// Where the grid lies on a sheet, in points from the top left corner.
struct PdfLayout {
  PaperSize paper;
  double fontSize;
  double columnWidth;  // the font's advance: one character
  double linePitch;
  double left;           // where column 1 begins
  double firstBaseline;  // of line 1
  double ascent;         // of the font at its size, above the baseline
  double descent;        // below it
  int linesPerSheet;
};

// Empty when DejaVu Sans Mono cannot be found.
std::optional<PdfLayout> pdfLayout(Paper paper);

// Empty when the font is there; otherwise what is missing, in words.
std::string pdfFontProblem();

struct PdfInfo {
  std::string title;    // UTF-8
  std::string creator;  // the program and its version
};

// Makes the document for `text` (UTF-8 lines and form feeds), and tells its
// number of sheets in `sheets` when given. Returns 0, or an error number
// when the font is missing or the document cannot be made.
int makePdf(std::string_view text, const PdfInfo& info, Paper paper, std::string& pdf,
            int* sheets = nullptr);

}  // namespace mrv
