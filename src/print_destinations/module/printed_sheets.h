// Printed text (UTF-8 lines and form feeds) cut into sheets of a page
// printer: the fixed grid of characters each sheet shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// The width of a printed line, in characters.
constexpr int PRINTED_COLUMNS = 80;

// One sheet: its lines, each a run of characters from column 1.
using Sheet = std::vector<std::u32string>;

// A form feed ends a sheet; the line end a line printer needs after it is
// not a line of the next sheet, and nothing after the last form feed makes
// no empty sheet. A page longer than `linesPerSheet` goes on to the next
// sheet, and a line longer than the printed width goes on to the next line,
// so that nothing falls off the paper. Bytes that are not UTF-8 become
// U+FFFD.
std::vector<Sheet> printedSheets(std::string_view text, int linesPerSheet);

}  // namespace mrv
