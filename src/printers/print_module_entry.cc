// The entry of the printing module; built into the module only.
#include "printers/lp_printer.h"
#include "printers/pdf_document.h"
#include "printers/pdf_printer.h"
#include "printers/print_module.h"

namespace mrv {

namespace {

// The runRecord and filePerStudent options go only here; the queue port is built without them.
std::unique_ptr<PrinterPort> makePdfPort(const PortOptions& options) {
  return std::make_unique<PdfPrinter>(options.target, options.paper, options.creator,
                                      options.filePerStudent, options.runRecord);
}

// An empty target is passed on unchanged.
std::unique_ptr<PrinterPort> makeQueuePort(const PortOptions& options) {
  return std::make_unique<LpPrinter>(options.target, options.paper, options.creator);
}

// Members are matched by position, and both factories have the same type, so swapping them would
// still compile.
const PrintModule MODULE = {PRINT_MODULE_INTERFACE, MERIVANE_VERSION, makePdfPort, makeQueuePort,
                            pdfFontProblem,         printQueueProblem};

}  // namespace

}  // namespace mrv

// The table is static: callers free nothing.
extern "C" __attribute__((visibility("default"))) const mrv::PrintModule* merivane_print_module() {
  return &mrv::MODULE;
}
