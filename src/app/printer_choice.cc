#include "app/printer_choice.h"

#include <stdexcept>

#include "printers/aside_pdf_files.h"
#include "printers/file_printer.h"
#include "printers/print_module_loader.h"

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

bool isPdf(const std::string& destination) { return startsWith(destination, "pdf:"); }

std::string queueOf(const std::string& destination) {
  return destination == "lp" ? "" : destination.substr(3);
}

// The module for a destination that needs it; the reason in words when it
// cannot be loaded.
const PrintModule* moduleFor(const std::string& destination, std::string& problem) {
  const PrintModule* module = printModule(problem);
  if (module == nullptr)
    problem = "printing to " + destination + " needs the printing module, which cannot be loaded: " +
              problem;
  return module;
}

bool needsPrintModule(const std::string& destination) {
  return isQueue(destination) || isPdf(destination);
}

}  // namespace

// "lp" is the default print queue, "lp:NAME" a named one, "pdf:DIR" a
// directory of PDF files; anything else is a file that printing appends to.
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination, Paper paper,
                                             bool pdfPerStudent) {
  if (!needsPrintModule(destination)) return std::make_unique<FilePrinter>(destination);
  std::string problem;
  const PrintModule* module = moduleFor(destination, problem);
  // destinationProblem() has told this before the screen was taken over.
  if (module == nullptr) throw std::runtime_error(problem);
  std::unique_ptr<PrinterPort> port;
  if (isQueue(destination)) {
    port = module->makeQueuePort({.target = queueOf(destination), .paper = paper, .creator = CREATOR});
  } else {
    // What a killed run left in the folder goes at the start, before any
    // printing; what a running copy is writing stays.
    removeAbandonedPdfFiles(destination.substr(4));
    port = module->makePdfPort({.target = destination.substr(4),
                                .paper = paper,
                                .creator = CREATOR,
                                .filePerStudent = pdfPerStudent});
  }
  if (port == nullptr) throw std::runtime_error("the printing module could not make its port");
  return port;
}

std::string destinationProblem(const std::string& destination) {
  if (!needsPrintModule(destination)) return "";
  std::string problem;
  const PrintModule* module = moduleFor(destination, problem);
  if (module == nullptr) return problem;
  if (std::string font = module->fontProblem(); !font.empty()) return font;
  return isQueue(destination) ? module->queueProblem(queueOf(destination)) : "";
}

}  // namespace mrv
