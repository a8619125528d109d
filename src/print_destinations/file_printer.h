// Printing into a file or a device, appended to (a file is made when
// missing). The destination is opened by the first piece of a print run and
// closed when the run ends.
#pragma once

#include <string>

#include "print_destinations/printer.h"
#include "storage/system_calls.h"

namespace mrv {

class FilePrinter : public PrinterPort {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override { closeDestination(); }
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  int send(std::string_view bytes) override;
  int endJob(const std::string&) override;
  // What was sent stays sent: a run given up tells the pages already out.
  void abandonJob() override;
  PrintedRun lastRun() const override { return lastRun_; }

 private:
  int openDestination();
  void closeDestination();
  void takeBack(size_t written);
  void count(std::string_view sent);
  void endRun(bool givenUp);

  std::string path_;
  FileDescriptor fd_;
  bool isFifo_ = false;
  // The run under way: whether anything went out, its form feeds, and
  // whether text followed the last of them.
  bool sentAny_ = false;
  int formFeeds_ = 0;
  bool textAfterFormFeed_ = false;
  PrintedRun lastRun_;
};

}  // namespace mrv
