#include "app/printer_choice.h"

#include "printers/aside_pdf_files.h"
#include "printers/file_printer.h"
#include "printers/lp_printer.h"
#include "printers/pdf_document.h"
#include "printers/pdf_printer.h"

namespace mrv {

namespace {

// Every PDF names the program that made it.
const std::string CREATOR = std::string("Merivane ") + MERIVANE_VERSION;

bool startsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

bool isQueue(const std::string& destination) {
  return destination == "lp" || startsWith(destination, "lp:");
}

std::string queueOf(const std::string& destination) {
  return destination == "lp" ? "" : destination.substr(3);
}

}  // namespace

// "lp" is the default print queue, "lp:NAME" a named one, "pdf:DIR" a
// directory of PDF files; anything else is a file that printing appends to.
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination, Paper paper,
                                             bool pdfPerStudent) {
  if (isQueue(destination))
    return std::make_unique<LpPrinter>(queueOf(destination), paper, CREATOR);
  if (startsWith(destination, "pdf:")) {
    // What a killed run left in the folder goes at the start, before any
    // printing; what a running copy is writing stays.
    removeAbandonedPdfFiles(destination.substr(4));
    return std::make_unique<PdfPrinter>(destination.substr(4), paper, CREATOR, pdfPerStudent);
  }
  return std::make_unique<FilePrinter>(destination);
}

std::string destinationProblem(const std::string& destination) {
  if (!isQueue(destination) && !startsWith(destination, "pdf:")) return "";
  if (std::string font = pdfFontProblem(); !font.empty()) return font;
  return isQueue(destination) ? printQueueProblem(queueOf(destination)) : "";
}

}  // namespace mrv
