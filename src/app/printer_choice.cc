#include "app/printer_choice.h"

#include "shell/console/file_printer.h"

namespace mrv {

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination) {
  return std::make_unique<FilePrinter>(destination);
}

}  // namespace mrv
