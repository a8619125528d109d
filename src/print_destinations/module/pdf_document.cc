/*
 * Turns printed text into a PDF held in memory, using cairo, and works out the grid the text is
 * drawn on. makePdf measures the font, cuts the text into sheets of as many lines as fit, and
 * draws each line on the grid before finishing the document. pdfLayout goes through the same font
 * setup and arithmetic, so its answer matches what makePdf draws. The font lookup runs once and
 * its result is shared, failure included: a font installed later is found only after a restart.
 */
#include "print_destinations/module/pdf_document.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "storage/cp437.h"
#include "print_destinations/module/printed_sheets.h"
#include "storage/error_handler.h"

namespace mrv {

namespace {

// Used both as a fontconfig pattern and as the exact family name to compare with, so a hyphen or
// colon in it would be read as pattern syntax.
constexpr char FONT_FAMILY[] = "DejaVu Sans Mono";
// 10 point letters on 11.4 point lines: 80 columns and the 59 lines of a
// report page fit inside margins of 18 mm on both A4 and Letter.
constexpr double FONT_SIZE = 10.0;
constexpr double LINE_PITCH = 11.4;
// 18 mm in points, 72 to the inch: about 51.02.
constexpr double MARGIN = 18.0 / 25.4 * 72.0;

// The libraries' objects, each freed by its own function on every way out.
template <auto Free>
struct FreedBy {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};
using FontPattern = std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>>;
using FontFace = std::unique_ptr<cairo_font_face_t, FreedBy<cairo_font_face_destroy>>;
using FontOptions = std::unique_ptr<cairo_font_options_t, FreedBy<cairo_font_options_destroy>>;
using Surface = std::unique_ptr<cairo_surface_t, FreedBy<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, FreedBy<cairo_destroy>>;
using Glyphs = std::unique_ptr<cairo_glyph_t, FreedBy<cairo_glyph_free>>;
using Clusters = std::unique_ptr<cairo_text_cluster_t, FreedBy<cairo_text_cluster_free>>;

// The font face, found once through fontconfig. Only DejaVu Sans Mono
// itself will do: a substitute would have other widths and letters.
cairo_font_face_t* fontFace() {
  static cairo_font_face_t* face = []() -> cairo_font_face_t* {
    if (!FcInit()) return nullptr;
    FontPattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(FONT_FAMILY)));
    if (!wanted) return nullptr;
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // fontconfig answers with the nearest font it has when the wanted one is missing, so a match
    // proves nothing until its family name is compared below. The strings read from the match
    // belong to it and last only as long as it does.
    FontPattern match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match) return nullptr;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(family), FONT_FAMILY) != 0 ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
      return nullptr;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // Only the file: no hinting or other screen settings reach the page.
    FontPattern exact(FcPatternBuild(nullptr, FC_FILE, FcTypeString, file, FC_INDEX,
                                     FcTypeInteger, index, nullptr));
    FontFace found(cairo_ft_font_face_create_for_pattern(exact.get()));
    // cairo reports failure through an error object rather than a null pointer, so the status has
    // to be asked.
    if (cairo_font_face_status(found.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Kept for the whole run.
    return found.release();
  }();
  return face;
}

void useFont(cairo_t* cr, cairo_font_face_t* face) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, FONT_SIZE);
  const FontOptions options(cairo_font_options_create());
  // Hinted metrics would round the letter's width, and over 80 columns that adds up: 6.02 points
  // rounded to 6 would shift the last columns by more than a point.
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options.get());
}

PdfLayout layoutFor(cairo_t* cr, Paper paper) {
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t letter;
  cairo_text_extents(cr, "M", &letter);
  PdfLayout layout{};
  layout.paper = paperSize(paper);
  layout.fontSize = FONT_SIZE;
  layout.columnWidth = letter.x_advance;
  layout.linePitch = LINE_PITCH;
  layout.ascent = font.ascent;
  layout.descent = font.descent;
  // The columns are centred, so the side margins follow from the letter's width and not from
  // MARGIN: 80 columns of 6.02 points on a sheet 595 wide begin at 56.7.
  layout.left = (layout.paper.width - PRINTED_COLUMNS * layout.columnWidth) / 2;
  layout.firstBaseline = MARGIN + font.ascent;
  const double room = layout.paper.height - 2 * MARGIN - font.ascent - font.descent;
  // The first line needs only its ascent and descent, already taken off, and each further line one
  // pitch; hence the 1 added. With a height of 842, an ascent of 9.3 and a descent of 2.4, the
  // room is about 728.3, which holds 63 pitches and so 64 lines.
  layout.linesPerSheet = static_cast<int>(std::floor(room / LINE_PITCH)) + 1;
  return layout;
}

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string utf8Of(const std::u32string& line) {
  std::string bytes;
  // Qualified because the function being defined hides the one for a single character.
  for (char32_t c : line) bytes += mrv::utf8Of(c);
  return bytes;
}

// Draws one line with each character at its own column, whatever the
// font's own spacing, and tells the document which text the glyphs stand
// for, so that it reads back exactly.
bool drawLine(cairo_t* cr, const PdfLayout& layout, const std::u32string& line, double baseline) {
  if (line.empty()) return true;
  const std::string utf8 = utf8Of(line);
  cairo_glyph_t* glyphList = nullptr;
  int glyphCount = 0;
  cairo_text_cluster_t* clusterList = nullptr;
  int clusterCount = 0;
  cairo_text_cluster_flags_t flags{};
  cairo_status_t status = cairo_scaled_font_text_to_glyphs(
      cairo_get_scaled_font(cr), layout.left, baseline, utf8.data(), static_cast<int>(utf8.size()),
      &glyphList, &glyphCount, &clusterList, &clusterCount, &flags);
  // Owned before the status is looked at, so that the early return frees them too.
  const Glyphs glyphsOwned(glyphList);
  const Clusters clustersOwned(clusterList);
  if (status != CAIRO_STATUS_SUCCESS) return false;
  cairo_glyph_t* glyphs = glyphList;
  const cairo_text_cluster_t* clusters = clusterList;
  int glyph = 0;
  size_t byte = 0;
  int column = 0;
  // Glyphs are placed at the column where their cluster begins, and then the column moves on by
  // the cluster's characters, counted as the bytes that are not UTF-8 continuation bytes. For
  // "aéb", with clusters of 1, 2 and 1 bytes, the columns are 0, 1 and 2.
  for (int k = 0; k < clusterCount; ++k) {
    for (int g = 0; g < clusters[k].num_glyphs && glyph < glyphCount; ++g, ++glyph) {
      glyphs[glyph].x = layout.left + column * layout.columnWidth;
      glyphs[glyph].y = baseline;
    }
    for (int b = 0; b < clusters[k].num_bytes; ++b, ++byte)
      if ((static_cast<unsigned char>(utf8[byte]) & 0xC0) != 0x80) ++column;
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount,
                         clusters, clusterCount, flags);
  // An error stays with a cairo context once it occurs, so this also catches earlier ones.
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<PdfLayout> pdfLayout(Paper paper) {
  cairo_font_face_t* face = fontFace();
  if (face == nullptr) return std::nullopt;
  // Only the font is measured here, so the page size does not matter and the output goes nowhere.
  const Surface surface(cairo_pdf_surface_create_for_stream(nullptr, nullptr, 1, 1));
  const Context cr(cairo_create(surface.get()));
  useFont(cr.get(), face);
  return layoutFor(cr.get(), paper);
}

std::string pdfFontProblem() {
  if (fontFace() != nullptr) return "";
  return std::string("the font ") + FONT_FAMILY +
         " is not installed (Debian's package fonts-dejavu-core has it)";
}

int makePdf(std::string_view text, const PdfInfo& info, Paper paper, std::string& pdf,
            int* sheetCount) {
  pdf.clear();
  cairo_font_face_t* face = fontFace();
  if (face == nullptr) return errors::DEVICE_FAULT;
  const PaperSize size = paperSize(paper);
  const Surface surface(
      cairo_pdf_surface_create_for_stream(appendTo, &pdf, size.width, size.height));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, info.title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
  Context cr(cairo_create(surface.get()));
  useFont(cr.get(), face);
  cairo_set_source_rgb(cr.get(), 0, 0, 0);
  const PdfLayout layout = layoutFor(cr.get(), paper);
  std::vector<Sheet> sheets = printedSheets(text, layout.linesPerSheet);
  // Empty text still gives a document of one blank page, counted as one sheet.
  if (sheets.empty()) sheets.emplace_back();
  if (sheetCount != nullptr) *sheetCount = static_cast<int>(sheets.size());
  bool drawn = true;
  for (const Sheet& sheet : sheets) {
    for (size_t line = 0; line < sheet.size() && drawn; ++line)
      drawn =
          drawLine(cr.get(), layout, sheet[line], layout.firstBaseline + line * layout.linePitch);
    cairo_show_page(cr.get());
  }
  // The context goes first; the document is whole only once it is finished.
  cr.reset();
  cairo_surface_finish(surface.get());
  // Asked after finishing, because the last of the document is written then and can still fail.
  const bool made = drawn && cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
  if (!made) pdf.clear();
  return made ? 0 : errors::DEVICE_FAULT;
}

}  // namespace mrv
