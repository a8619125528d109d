// Printing into a file or a device, appended to (a file is made when
// missing). The destination is opened by the first piece of a print run and
// closed when the run ends.
#pragma once

#include <string>

#include "printers/printer.h"

namespace mrv {

class FilePrinter : public PrinterPort {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override { closeDestination(); }
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  int send(std::string_view bytes) override;
  int endJob(const std::string&) override;

 private:
  int openDestination();
  void closeDestination();
  void takeBack(size_t written);

  std::string path_;
  int fd_ = -1;
  bool isFifo_ = false;
};

}  // namespace mrv
