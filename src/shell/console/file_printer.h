// Printing into a file, appended to at every send (created when missing).
#pragma once

#include <string>

#include "shell/console/printer.h"

namespace mrv {

class FilePrinter : public PrinterPort {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  int send(std::string_view bytes) override;
  int endJob(const std::string&) override { return 0; }

 private:
  std::string path_;
};

}  // namespace mrv
