// Turns the --printer destination into a printer port. PDF files and print
// queues are printed through the printing module, loaded only for them.
#pragma once

#include <memory>
#include <string>

#include "print_destinations/paper.h"
#include "print_destinations/print_destination.h"
#include "print_destinations/printer.h"

namespace mrv {

// With `pdfPerStudent`, a pdf:DIR printer writes each student's pages of a
// class run into a file of their own.
// `runRecord` is where the names of a per-student run are recorded while
// they are given (see print_destinations/pdf_run_record.h).
std::unique_ptr<PrinterPort> makePrinterPort(const PrintDestination& destination,
                                             Paper paper = Paper::A4, bool pdfPerStudent = false,
                                             const std::string& runRecord = "");

// Empty when printing to `destination` can work; otherwise why not, in
// lines for standard error. Checked before the screen is taken over, so
// that a wrong queue or a missing printing module is told at once and not
// at the first page. Loads the module, which then stays for the run.
std::string destinationProblem(const PrintDestination& destination);

}  // namespace mrv
