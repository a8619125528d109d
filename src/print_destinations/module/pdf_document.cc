#include "print_destinations/module/pdf_document.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstring>

#include "storage/cp437.h"
#include "print_destinations/module/printed_sheets.h"
#include "storage/error_handler.h"

namespace mrv {

namespace {

constexpr char FONT_FAMILY[] = "DejaVu Sans Mono";
// 10 point letters on 11.4 point lines: 80 columns and the 59 lines of a
// report page fit inside margins of 18 mm on both A4 and Letter.
constexpr double FONT_SIZE = 10.0;
constexpr double LINE_PITCH = 11.4;
constexpr double MARGIN = 18.0 / 25.4 * 72.0;

// The font face, found once through fontconfig. Only DejaVu Sans Mono
// itself will do: a substitute would have other widths and letters.
cairo_font_face_t* fontFace() {
  static cairo_font_face_t* face = []() -> cairo_font_face_t* {
    if (!FcInit()) return nullptr;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(FONT_FAMILY));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (match == nullptr) return nullptr;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    cairo_font_face_t* found = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(family), FONT_FAMILY) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // Only the file: no hinting or other screen settings reach the page.
      FcPattern* exact = FcPatternBuild(nullptr, FC_FILE, FcTypeString, file, FC_INDEX,
                                        FcTypeInteger, index, nullptr);
      found = cairo_ft_font_face_create_for_pattern(exact);
      FcPatternDestroy(exact);
      if (cairo_font_face_status(found) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(found);
        found = nullptr;
      }
    }
    FcPatternDestroy(match);
    return found;
  }();
  return face;
}

void useFont(cairo_t* cr, cairo_font_face_t* face) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, FONT_SIZE);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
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
  layout.left = (layout.paper.width - PRINTED_COLUMNS * layout.columnWidth) / 2;
  layout.firstBaseline = MARGIN + font.ascent;
  const double room = layout.paper.height - 2 * MARGIN - font.ascent - font.descent;
  layout.linesPerSheet = static_cast<int>(std::floor(room / LINE_PITCH)) + 1;
  return layout;
}

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string utf8Of(const std::u32string& line) {
  std::string bytes;
  for (char32_t c : line) bytes += mrv::utf8Of(c);
  return bytes;
}

// Draws one line with each character at its own column, whatever the
// font's own spacing, and tells the document which text the glyphs stand
// for, so that it reads back exactly.
bool drawLine(cairo_t* cr, const PdfLayout& layout, const std::u32string& line, double baseline) {
  if (line.empty()) return true;
  const std::string utf8 = utf8Of(line);
  cairo_glyph_t* glyphs = nullptr;
  int glyphCount = 0;
  cairo_text_cluster_t* clusters = nullptr;
  int clusterCount = 0;
  cairo_text_cluster_flags_t flags{};
  cairo_status_t status = cairo_scaled_font_text_to_glyphs(
      cairo_get_scaled_font(cr), layout.left, baseline, utf8.data(), static_cast<int>(utf8.size()),
      &glyphs, &glyphCount, &clusters, &clusterCount, &flags);
  if (status != CAIRO_STATUS_SUCCESS) return false;
  int glyph = 0;
  size_t byte = 0;
  int column = 0;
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
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<PdfLayout> pdfLayout(Paper paper) {
  cairo_font_face_t* face = fontFace();
  if (face == nullptr) return std::nullopt;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 1, 1);
  cairo_t* cr = cairo_create(surface);
  useFont(cr, face);
  PdfLayout layout = layoutFor(cr, paper);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return layout;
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
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(appendTo, &pdf, size.width, size.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, info.title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
  cairo_t* cr = cairo_create(surface);
  useFont(cr, face);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const PdfLayout layout = layoutFor(cr, paper);
  std::vector<Sheet> sheets = printedSheets(text, layout.linesPerSheet);
  if (sheets.empty()) sheets.emplace_back();
  if (sheetCount != nullptr) *sheetCount = static_cast<int>(sheets.size());
  bool drawn = true;
  for (const Sheet& sheet : sheets) {
    for (size_t line = 0; line < sheet.size() && drawn; ++line)
      drawn = drawLine(cr, layout, sheet[line], layout.firstBaseline + line * layout.linePitch);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool made = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!made) pdf.clear();
  return made ? 0 : errors::DEVICE_FAULT;
}

}  // namespace mrv
