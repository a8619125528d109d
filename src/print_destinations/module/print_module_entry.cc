// The entry of the printing module; built into the module only.
#include "print_module_build_id.h"
#include "print_destinations/module/lp_printer.h"
#include "print_destinations/module/pdf_document.h"
#include "print_destinations/module/pdf_printer.h"
#include "print_destinations/print_module.h"

namespace mrv {

namespace {

constexpr char OUT_OF_MEMORY[] = "the printing module ran out of memory";

// An exception leaving a noexcept function would end the program through std::terminate, so the
// catch takes every type and the caller learns of the failure by the null pointer alone.
std::unique_ptr<PrinterPort> makePdfPort(const PortOptions& options) noexcept {
  try {
    return std::make_unique<PdfPrinter>(options.target, options.paper, options.creator,
                                        options.filePerStudent, options.runRecord);
  } catch (...) {
    return nullptr;
  }
}

// Only target, paper and creator are passed on; filePerStudent and runRecord have no effect on a
// queue port.
std::unique_ptr<PrinterPort> makeQueuePort(const PortOptions& options) noexcept {
  try {
    return std::make_unique<LpPrinter>(options.target, options.paper, options.creator);
  } catch (...) {
    return nullptr;
  }
}

std::string fontProblem() noexcept {
  try {
    return pdfFontProblem();
  } catch (...) {
    return OUT_OF_MEMORY;
  }
}

std::string queueProblem(const std::string& queue) noexcept {
  try {
    return printQueueProblem(queue);
  } catch (...) {
    return OUT_OF_MEMORY;
  }
}

PrintQueues listQueues() noexcept {
  try {
    return listPrintQueues();
  } catch (...) {
    return {.names = {}, .defaultName = {}, .problem = OUT_OF_MEMORY};
  }
}

// Designated initializers must keep the order in which PrintModule declares its members, and an
// entry left out here would be a null function pointer.
const PrintModule MODULE = {
    .makePdfPort = makePdfPort,
    .makeQueuePort = makeQueuePort,
    .fontProblem = fontProblem,
    .queueProblem = queueProblem,
    .listQueues = listQueues,
};

}  // namespace

}  // namespace mrv

// The loader finds this through dlsym by a name spelled in a string, so a renamed symbol would be
// missed only at run time.
extern "C" __attribute__((visibility("default"))) const char merivane_print_module_build_id[] =
    MERIVANE_PRINT_MODULE_BUILD_ID;

extern "C" __attribute__((visibility("default"))) const mrv::PrintModule*
merivane_print_module() noexcept {
  return &mrv::MODULE;
}
