// Printing through the print system's `lp` command. The output of one print
// run is collected and handed over as one job when the run ends.
#pragma once

#include <string>
#include <vector>

#include "shell/console/printer.h"

namespace mrv {

class LpPrinter : public PrinterPort {
 public:
  // `queue` empty: the default queue. `command` is the program to run,
  // looked up on PATH; tests put a stand-in there.
  explicit LpPrinter(std::string queue, std::string command = "lp")
      : queue_(std::move(queue)), command_(std::move(command)) {}

  int send(std::string_view bytes) override;
  // Runs lp with the collected output; kept for another attempt when lp
  // cannot take it.
  int endJob(const std::string& title) override;

  // The arguments lp is run with (without the program name).
  std::vector<std::string> arguments(const std::string& title) const;
  // What goes to lp for the collected output: a page's closing form feed is
  // followed by a line end for a line printer, which on a page printer would
  // begin the next sheet with an empty line or leave an empty last sheet.
  static std::string spoolText(const std::string& output);

 private:
  std::string queue_;
  std::string command_;
  std::string pending_;
};

}  // namespace mrv
