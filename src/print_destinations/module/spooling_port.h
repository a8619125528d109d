// A printer port that keeps the output of a print run and hands it on whole
// when the run ends, so that a fault never leaves half a document behind.
#pragma once

#include <string>

#include "print_destinations/printer.h"

namespace mrv {

class SpoolingPort : public PrinterPort {
 public:
  int send(std::string_view bytes) override {
    pending_.append(bytes);
    return 0;
  }
  void abandonJob() override { pending_.clear(); }

 protected:
  // The run's output so far; kept until it was handed on.
  std::string pending_;
};

}  // namespace mrv
