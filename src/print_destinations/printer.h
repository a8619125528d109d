// Line printer services. Text goes out through a PrinterPort (a file, a
// print queue, or a capture in tests); every failure is handed to the error
// handler and the same piece of output is sent again, so nothing is lost or
// doubled.
#pragma once

#include <string>
#include <string_view>

#include "storage/error_handler.h"

namespace mrv {

// What the last print run put out, so that the user can be told where the
// pages went. `pages` are the sheets of a PDF document or a print job, or
// the form feeds sent to a file.
struct PrintedRun {
  enum class Kind { Nothing, PdfFiles, QueueJob, AppendedFile };
  Kind kind = Kind::Nothing;
  int pages = 0;
  // A file: output that went out after its last form feed, part of a page.
  bool partPage = false;
  // PDF files named by the run.
  int files = 0;
  // In words for the user (UTF-8): the PDF file's name, or the folder of
  // several; the queue's name; the file, with its folder when that is not
  // the current folder.
  std::string place;
  int job = 0;  // the print system's number for the job
  // The run was given up at a fault; what is told is what had already gone
  // out by then.
  bool givenUp = false;
};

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
  // One student's pages of the run are over, titled `title` (UTF-8): a port
  // that keeps a file per student ends that file's part here. Sends nothing.
  virtual void endDocument(const std::string& title) { (void)title; }
  // What the run that last ended, or was given up, put out.
  virtual PrintedRun lastRun() const { return {}; }
};

// Thrown when the user gives up a print run at a printer fault; the run's
// output was dropped, so nothing of it is printed later.
struct PrintRunGivenUp {};

class Printer {
 public:
  Printer(PrinterPort& port, ErrorHandler& errors) : port_(&port), errors_(errors) {}

  // Prints through `port` from now on; taken between print runs, when the
  // printer is chosen anew. The caller keeps the port alive.
  void usePort(PrinterPort& port) {
    port_ = &port;
    column_ = 1;
  }

  // `text` is code page 437; the port gets it as UTF-8 (ASCII unchanged).
  void printText(const std::string& text);
  void printLine(const std::string& text);
  void printTab(int column);
  void printFormFeed();
  // Ends the current print run (see PrinterPort::endJob); `title` is code
  // page 437, like printed text.
  void endJob(const std::string& title);
  // See PrinterPort::endDocument; `title` is code page 437.
  void endDocument(const std::string& title);
  PrintedRun lastRun() const { return port_->lastRun(); }

 private:
  void send(const std::string& bytes);
  // Runs `operation` until it succeeds; a fault the user gives up throws
  // PrintRunGivenUp.
  template <typename Operation>
  void deliver(Operation operation);

  PrinterPort* port_;
  ErrorHandler& errors_;
  int column_ = 1;
};

// A printed line ends with a single LF, the plain-text convention of the
// systems this runs on.
inline constexpr char PRINTER_LINE_END[] = "\n";

}  // namespace mrv
