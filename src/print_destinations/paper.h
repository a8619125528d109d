// The sheet printed pages are laid out on.
#pragma once

namespace mrv {

enum class Paper { A4, Letter };

// Sizes in PDF points (1/72 inch).
struct PaperSize {
  double width;
  double height;
};

constexpr PaperSize paperSize(Paper paper) {
  return paper == Paper::Letter ? PaperSize{612.0, 792.0} : PaperSize{595.2756, 841.8898};
}

// The name the print system knows the sheet by.
constexpr const char* paperName(Paper paper) { return paper == Paper::Letter ? "Letter" : "A4"; }

}  // namespace mrv
