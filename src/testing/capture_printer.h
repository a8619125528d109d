// A printer port for tests: keeps every byte and can be told to fail.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print_destinations/printer.h"

namespace mrv {

class CapturePrinter : public PrinterPort {
 public:
  // The next `count` sends fail with `error` and send nothing.
  void failNextSends(int error, int count = 1) {
    failError_ = error;
    failCount_ = count;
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
    if (failCount_ > 0) {
      --failCount_;
      return failError_;
    }
    output += bytes;
    ++sends;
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
  int sends = 0;
  std::vector<std::string> jobTitles;
  std::vector<std::string> documentTitles;  // the ends of students' pages
  int abandoned = 0;  // runs given up
  // What the port says the last run put out; a run given up resets it.
  PrintedRun run;

 private:
  int failError_ = 0;
  int failCount_ = 0;
  int failJobError_ = 0;
  int failJobCount_ = 0;
  std::string reason_;
};

}  // namespace mrv
