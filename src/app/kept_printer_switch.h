// The program's printer switch: it makes the port of a choice, hands it to
// the printer and keeps the choice in the config file.
#pragma once

#include <memory>
#include <string>

#include "print_destinations/paper.h"
#include "print_destinations/printer.h"
#include "print_destinations/printer_switch.h"

namespace mrv {

struct PrinterStart {
  PrintDestination destination;  // where pages go at the start
  bool fromCommandLine = false;  // --printer chose it for this run
  Paper paper = Paper::A4;
  bool pdfPerStudent = false;
  std::string configPath;  // the config file that keeps a choice
  std::string dataFolder;  // as the disk is given it; "." for the current folder
  std::string home;  // "~" in a typed folder
  std::string defaultPdfFolder;
};

class KeptPrinterSwitch : public PrinterSwitch {
 public:
  // `printer` prints through `port` now; the switch owns the port from here
  // on, and each port it makes after.
  KeptPrinterSwitch(Printer& printer, std::unique_ptr<PrinterPort> port, PrinterStart start);

  PrinterOffer offer() override;
  Outcome choose(const PrintDestination& destination) override;

 private:
  // The destination as it is kept: a typed folder whole, "~" expanded.
  PrintDestination wholeDestination(const PrintDestination& destination) const;

  Printer& printer_;
  std::unique_ptr<PrinterPort> port_;
  PrinterStart start_;
  PrintDestination current_;
};

// The text file's destination, as the start names it: printout.txt in the
// data folder.
PrintDestination textFileIn(const std::string& dataFolder);

}  // namespace mrv
