#include "app/printer_choice.h"

#include <stdexcept>

#include "print_destinations/aside_pdf_files.h"
#include "print_destinations/file_printer.h"
#include "print_destinations/print_module_loader.h"

namespace mrv {

namespace {

// Every PDF names the program that made it.
const std::string CREATOR = std::string("Merivane ") + MERIVANE_VERSION;

// The module for a destination that needs it; the reason in words when it
// cannot be loaded.
const PrintModule* moduleFor(const PrintDestination& destination, std::string& problem) {
  const PrintModule* module = printModule(problem);
  if (module == nullptr)
    problem = "printing to " + destination.text() +
              " needs the printing module, which cannot be loaded: " + problem;
  return module;
}

}  // namespace

std::unique_ptr<PrinterPort> makePrinterPort(const PrintDestination& destination, Paper paper,
                                             bool pdfPerStudent, const std::string& runRecord) {
  if (!destination.needsPrintModule()) return std::make_unique<FilePrinter>(destination.place);
  std::string problem;
  const PrintModule* module = moduleFor(destination, problem);
  // destinationProblem() has told this before the screen was taken over.
  if (module == nullptr) throw std::runtime_error(problem);
  std::unique_ptr<PrinterPort> port;
  if (destination.kind == PrintDestination::Kind::Queue) {
    port = module->makeQueuePort(
        {.target = destination.place, .paper = paper, .creator = CREATOR, .runRecord = ""});
  } else {
    // What a killed run left in the folder goes at the start, before any
    // printing; what a running copy is writing stays.
    removeAbandonedPdfFiles(destination.place);
    port = module->makePdfPort({.target = destination.place,
                                .paper = paper,
                                .creator = CREATOR,
                                .filePerStudent = pdfPerStudent,
                                .runRecord = runRecord});
  }
  if (port == nullptr) throw std::runtime_error("the printing module could not make its port");
  return port;
}

std::string destinationProblem(const PrintDestination& destination) {
  if (!destination.needsPrintModule()) return "";
  std::string problem;
  const PrintModule* module = moduleFor(destination, problem);
  if (module == nullptr) return problem;
  if (std::string font = module->fontProblem(); !font.empty()) return font;
  return destination.kind == PrintDestination::Kind::Queue ? module->queueProblem(destination.place)
                                                           : "";
}

}  // namespace mrv
