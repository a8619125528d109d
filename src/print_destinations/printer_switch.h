// Choosing where pages go while the program runs: what can be chosen, and
// the switch to a choice, which lasts past this run. The screen that offers
// it knows only this; the program behind it makes the ports and keeps the
// choice in its config file.
#pragma once

#include <string>
#include <vector>

#include "print_destinations/print_destination.h"

namespace mrv {

struct PrinterOffer {
  PrintDestination current;  // where pages go now
  // The command line chose `current` for this run: a choice is only kept
  // for the next start.
  bool chosenForThisRun = false;
  // PDF files and print queues need the printing module; without it only
  // the text file is offered, and `problem` says why.
  bool pdfOffered = false;
  std::string pdfFolder;  // the folder offered for PDF files, whole (UTF-8)
  std::vector<std::string> queues;  // in the print system's order
  std::string defaultQueue;  // one of `queues`, or empty
  PrintDestination textFile;  // printout.txt in the data folder
  // One line on why something is not offered; empty when all is.
  std::string problem;
};

class PrinterSwitch {
 public:
  virtual ~PrinterSwitch() = default;
  // Looks at what there is now: the printing module, the print queues.
  virtual PrinterOffer offer() = 0;
  // Prints to `destination` from now on (unless the command line chose for
  // this run) and keeps it for later starts; `problem` says, in words,
  // what could not be done.
  struct Outcome {
    PrintDestination chosen;  // as kept: "~" and a relative folder made whole
    bool used = false;  // printing goes there now
    bool kept = false;  // later starts print there too
    std::string problem;
  };
  virtual Outcome choose(const PrintDestination& destination) = 0;
};

}  // namespace mrv
