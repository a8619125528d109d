// A printer switch that offers what a test sets and records each choice.
#pragma once

#include <vector>

#include "print_destinations/printer_switch.h"

namespace mrv {

class FakePrinterSwitch : public PrinterSwitch {
 public:
  FakePrinterSwitch() { outcome.used = outcome.kept = true; }

  PrinterOffer offer() override { return offered; }
  Outcome choose(const PrintDestination& destination) override {
    chosen.push_back(destination);
    if (outcome.used) offered.current = destination;
    Outcome told = outcome;
    told.chosen = destination;
    return told;
  }

  // By default only the text file, which is where pages go.
  PrinterOffer offered;
  Outcome outcome;  // by default used and kept
  std::vector<PrintDestination> chosen;
};

}  // namespace mrv
