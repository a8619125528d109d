// Printing into PDF files: each print run becomes one new PDF file in a
// directory, named after its job title, never replacing a file that is
// there.
#pragma once

#include <string>

#include "printers/paper.h"
#include "printers/spooling_port.h"

namespace mrv {

class PdfPrinter : public SpoolingPort {
 public:
  // `directory` is made when missing; `creator` names the program and its
  // version in every document.
  PdfPrinter(std::string directory, Paper paper, std::string creator)
      : directory_(std::move(directory)), paper_(paper), creator_(std::move(creator)) {}

  // Writes the run's document aside and then gives it its name, so that no
  // half-written PDF is ever seen under it. The output is kept for another
  // attempt when that fails.
  int endJob(const std::string& title) override;

  // The file name for a title (UTF-8), without ".pdf": characters that
  // cannot stand in a file name on common systems become '_'.
  static std::string fileNameFor(const std::string& title);

 private:
  std::string directory_;
  Paper paper_;
  std::string creator_;
};

}  // namespace mrv
