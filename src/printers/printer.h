// Line printer services. Text goes out through a PrinterPort (a file, a
// print queue, or a capture in tests); every failure is handed to the error
// handler and the same piece of output is sent again, so nothing is lost or
// doubled.
#pragma once

#include <string>
#include <string_view>

#include "storage/error_handler.h"

namespace mrv {

// Where printed bytes go. Each call returns 0 or an error number.
struct PrinterPort {
  virtual ~PrinterPort() = default;
  virtual int send(std::string_view bytes) = 0;
  // A print run (one page, a whole class, a summary) is over; a spooling
  // port hands the collected output to the print system as one job.
  // `title` is UTF-8.
  virtual int endJob(const std::string& title) = 0;
  // The print run was given up: output not yet handed on is dropped.
  virtual void abandonJob() {}
  // The device's own words for the last failure; empty when it has none.
  virtual std::string faultReason() const { return ""; }
};

// Thrown when the user gives up a print run at a printer fault; the run's
// output was dropped, so nothing of it is printed later.
struct PrintRunGivenUp {};

class Printer {
 public:
  Printer(PrinterPort& port, ErrorHandler& errors) : port_(port), errors_(errors) {}

  // `text` is code page 437; the port gets it as UTF-8 (ASCII unchanged).
  void printText(const std::string& text);
  void printLine(const std::string& text);
  void printTab(int column);
  void printFormFeed();
  // Ends the current print run (see PrinterPort::endJob); `title` is code
  // page 437, like printed text.
  void endJob(const std::string& title);

 private:
  void send(const std::string& bytes);
  // Runs `operation` until it succeeds; a fault the user gives up throws
  // PrintRunGivenUp.
  template <typename Operation>
  void deliver(Operation operation);

  PrinterPort& port_;
  ErrorHandler& errors_;
  int column_ = 1;
};

// A printed line ends with a single LF, the plain-text convention of the
// systems this runs on.
inline constexpr char PRINTER_LINE_END[] = "\n";

}  // namespace mrv
