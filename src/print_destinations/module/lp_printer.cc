/*
 * Sends a spooled print run to a CUPS queue as one PDF job, and puts into words which queues there
 * are. endJob makes the PDF from the pending text, looks up the queue, gathers its options, then
 * creates the job, streams the document and finishes it, in that order. It clears the pending text
 * only after CUPS accepts the finished document, so a failed call can be repeated. CUPS keeps one
 * last error, which later calls replace, so the reason for a failure is read before the next
 * request.
 */
#include "print_destinations/module/lp_printer.h"

#include <cups/cups.h>

#include "print_destinations/module/pdf_document.h"
#include "storage/error_handler.h"

namespace mrv {

namespace {

// The print system may ask for a password; asking on the terminal would
// write over the full screen, so no password is given and the job is
// refused with the print system's reason instead.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// Falls back to the general wording for the status code when CUPS left no text, so that a failure
// still has a reason to show.
std::string lastCupsError() {
  const char* text = cupsLastErrorString();
  if (text != nullptr && *text != '\0') return text;
  return ippErrorString(cupsLastError());
}

// A list of queues as the print system gives it, freed with its count.
class QueueList {
 public:
  QueueList(int count, cups_dest_t* queues) : count_(count), queues_(queues) {}
  QueueList(const QueueList&) = delete;
  QueueList& operator=(const QueueList&) = delete;
  ~QueueList() {
    if (queues_ != nullptr) cupsFreeDests(count_, queues_);
  }
  int count() const { return count_; }
  cups_dest_t* get() const { return queues_; }
  cups_dest_t* operator->() const { return queues_; }
  explicit operator bool() const { return queues_ != nullptr; }

 private:
  int count_;
  cups_dest_t* queues_;
};

// The options of a job, as they are added.
class JobOptions {
 public:
  JobOptions() = default;
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;
  ~JobOptions() {
    if (options_ != nullptr) cupsFreeOptions(count_, options_);
  }
  void add(const char* name, const char* value) {
    // cupsAddOption may move the array and replaces an option of the same name, so the pointer and
    // the count must change together.
    count_ = cupsAddOption(name, value, count_, &options_);
  }
  int count() const { return count_; }
  cups_option_t* get() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// The queue to send to, with its own options; empty when there is none.
QueueList findQueue(const std::string& queue) {
  // Built in place, since a QueueList cannot be copied. The count is 1 even when no queue is
  // found; the destructor looks at the pointer first.
  return {1, cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr)};
}

}  // namespace

LpPrinter::LpPrinter(std::string queue, Paper paper, std::string creator)
    : queue_(std::move(queue)), paper_(paper), creator_(std::move(creator)) {
  cupsSetPasswordCB2(noPassword, nullptr);
}

int LpPrinter::endJob(const std::string& title) {
  if (pending_.empty()) {
    lastRun_ = PrintedRun{};
    return 0;
  }
  // Cleared before the PDF is made, so that a font or drawing error is not reported with the print
  // system's words from an earlier attempt.
  reason_.clear();
  std::string pdf;
  int sheets = 0;
  if (int error = makePdf(pending_, {title, creator_}, paper_, pdf, &sheets)) return error;
  const QueueList dest = findQueue(queue_);
  if (!dest) {
    reason_ = lastCupsError();
    return errors::DEVICE_UNAVAILABLE;
  }
  JobOptions options;
  for (int i = 0; i < dest->num_options; ++i)
    options.add(dest->options[i].name, dest->options[i].value);
  // Added after the queue's own options so that it wins: a queue with media and sides set still
  // ends with two options, media now being this paper.
  options.add("media", paperName(paper_));
  const char* name = dest->name;
  const int job =
      cupsCreateJob(CUPS_HTTP_DEFAULT, name, title.c_str(), options.count(), options.get());
  bool sent = false;
  if (job > 0) {
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name, job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
        HTTP_STATUS_CONTINUE) {
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size());
      // The answer tells whether the whole document arrived.
      sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, name) <= IPP_STATUS_OK_CONFLICTING;
    }
    // Half a job is taken back, so that trying again prints it once.
    if (!sent) {
      // Read before the cancelling, whose own result would replace the error.
      reason_ = lastCupsError();
      cupsCancelJob2(CUPS_HTTP_DEFAULT, name, job, 0);
    }
  } else {
    reason_ = lastCupsError();
  }
  if (sent) {
    lastRun_ = PrintedRun{};
    lastRun_.kind = PrintedRun::Kind::QueueJob;
    lastRun_.pages = sheets;
    lastRun_.place = name;
    lastRun_.job = job;
  }
  if (!sent) return errors::DEVICE_UNAVAILABLE;
  pending_.clear();
  return 0;
}

void LpPrinter::abandonJob() {
  lastRun_ = PrintedRun{};
  lastRun_.givenUp = true;
  SpoolingPort::abandonJob();
}

std::string printQueueProblem(const std::string& queue) {
  cupsSetPasswordCB2(noPassword, nullptr);
  if (findQueue(queue)) return "";
  std::string problem = queue.empty() ? "there is no default print queue"
                                      : "there is no print queue named \"" + queue + "\"";
  cups_dest_t* given = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &given);
  const QueueList dests(count, given);
  // An empty list alone does not tell a stopped scheduler from one without queues; the status of
  // the call just made does.
  const bool unreachable = count == 0 && cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += ", ";
    // Hides the parameter of the same name, which is already worked into `problem`. Queues lab and
    // lab with instance draft are listed as "lab, lab/draft".
    const cups_dest_t& queue = dests.get()[i];
    list += queue.name;
    if (queue.instance != nullptr) {
      list += '/';
      list += queue.instance;
    }
  }
  if (unreachable)
    return "the print system cannot be reached: is its scheduler running?\nNo print queues can be "
           "listed.";
  return problem + "\n" +
         (count == 0 ? "No print queues are set up here."
                     : "Print queues here: " + list + " (choose one with --printer lp:QUEUE)");
}

PrintQueues listPrintQueues() {
  cupsSetPasswordCB2(noPassword, nullptr);
  PrintQueues queues;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    std::string name = dests[i].name;
    if (dests[i].instance != nullptr) name += std::string("/") + dests[i].instance;
    if (dests[i].is_default) queues.defaultName = name;
    queues.names.push_back(name);
  }
  // Frees the names too, which is why they were copied into strings above.
  cupsFreeDests(count, dests);
  if (count > 0) return queues;
  if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
    queues.problem = "the print system is not running or cannot be reached";
  else if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
    queues.problem = lastCupsError();
  else
    queues.problem = "none is set up here";
  return queues;
}

}  // namespace mrv
