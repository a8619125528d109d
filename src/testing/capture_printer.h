// A printer port for tests: keeps every byte and can be told to fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print_destinations/printer.h"

namespace mrv {

class CapturePrinter : public PrinterPort {
 public:
  // The first `times` sends that hold `text` fail with `error` and send
  // nothing (a send tried again holds it too): a fault at that place of the
  // printout, however the printing cuts it into sends.
  void failWhereSent(std::string text, int error, int times = 1) {
    faults_.push_back({std::move(text), error, times});
  }
  // The next `count` job ends fail with `error`, giving `reason`.
  void failNextJobs(int error, int count = 1, std::string reason = "") {
    failJobError_ = error;
    failJobCount_ = count;
    reason_ = std::move(reason);
  }
  // Runs after every successful send; a test can press F10 from here.
  std::function<void()> afterSend;

  int send(std::string_view bytes) override {
    for (SendFault& fault : faults_) {
      if (fault.times == 0 || bytes.find(fault.text) == std::string_view::npos) continue;
      --fault.times;
      if (!outputAtFault) outputAtFault = output;
      return fault.error;
    }
    output += bytes;
    if (afterSend) afterSend();
    return 0;
  }
  int endJob(const std::string& title) override {
    if (failJobCount_ > 0) {
      --failJobCount_;
      return failJobError_;
    }
    jobTitles.push_back(title);
    return 0;
  }
  void abandonJob() override {
    ++abandoned;
    run = PrintedRun{};
    run.givenUp = true;
  }
  void endDocument(const std::string& title) override { documentTitles.push_back(title); }
  PrintedRun lastRun() const override { return run; }
  std::string faultReason() const override { return reason_; }
  int formFeeds() const {
    int n = 0;
    for (char c : output) n += c == '\f';
    return n;
  }

  std::string output;
  // What had been sent when the first fault of failWhereSent came.
  std::optional<std::string> outputAtFault;
  std::vector<std::string> jobTitles;
  std::vector<std::string> documentTitles;  // the ends of students' pages
  int abandoned = 0;  // runs given up
  // What the port says the last run put out; a run given up resets it.
  PrintedRun run;

 private:
  struct SendFault {
    std::string text;
    int error;
    int times;
  };
  std::vector<SendFault> faults_;
  int failJobError_ = 0;
  int failJobCount_ = 0;
  std::string reason_;
};

}  // namespace mrv
