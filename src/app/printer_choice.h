// Turns the --printer destination into a printer port.
#pragma once

#include <memory>
#include <string>

#include "shell/console/printer.h"

namespace mrv {

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination);

}  // namespace mrv
