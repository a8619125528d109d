// Printing through the print system (CUPS), spoken to through its own
// library. Each print run goes to the queue as one job: the same PDF
// document that printing into PDF files makes, so that every printer shows
// the same page, margins and letters whatever its driver.
#pragma once

#include <string>

#include "print_destinations/paper.h"
#include "print_destinations/print_module.h"
#include "print_destinations/module/spooling_port.h"

namespace mrv {

class LpPrinter : public SpoolingPort {
 public:
  // `queue` empty: the default queue.
  LpPrinter(std::string queue, Paper paper, std::string creator);

  // Sends the run's document as one job titled `title`. When the print
  // system refuses or fails it, any part it took is cancelled and the output
  // is kept, so that another attempt sends the job again whole.
  int endJob(const std::string& title) override;
  // The print system's words for the last refusal or failure.
  std::string faultReason() const override { return reason_; }
  // A run given up sent nothing: a job half taken is cancelled.
  void abandonJob() override;
  PrintedRun lastRun() const override { return lastRun_; }

 private:
  std::string queue_;
  Paper paper_;
  std::string creator_;
  std::string reason_;
  PrintedRun lastRun_;
};

// Empty when jobs can be sent to `queue` (empty: the default queue);
// otherwise the problem in words and, on a second line, the queues there
// are.
std::string printQueueProblem(const std::string& queue);

// The queues, the default one named; a scheduler that does not answer is
// the problem, in words.
PrintQueues listPrintQueues();

}  // namespace mrv
