#include "app/printer_choice.h"

#include "shell/console/file_printer.h"
#include "shell/console/lp_printer.h"

namespace mrv {

// "lp" is the default print queue, "lp:NAME" a named one; anything else is
// a file that printing appends to.
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination) {
  if (destination == "lp") return std::make_unique<LpPrinter>("");
  if (destination.rfind("lp:", 0) == 0) return std::make_unique<LpPrinter>(destination.substr(3));
  return std::make_unique<FilePrinter>(destination);
}

}  // namespace mrv
