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

std::string lastCupsError() {
  const char* text = cupsLastErrorString();
  if (text != nullptr && *text != '\0') return text;
  return ippErrorString(cupsLastError());
}

// The queue to send to, with its own options; null when there is none.
cups_dest_t* findQueue(const std::string& queue) {
  return cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr);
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
  reason_.clear();
  std::string pdf;
  int sheets = 0;
  if (int error = makePdf(pending_, {title, creator_}, paper_, pdf, &sheets)) return error;
  cups_dest_t* dest = findQueue(queue_);
  if (dest == nullptr) {
    reason_ = lastCupsError();
    return errors::DEVICE_UNAVAILABLE;
  }
  cups_option_t* options = nullptr;
  int optionCount = 0;
  for (int i = 0; i < dest->num_options; ++i)
    optionCount =
        cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
  optionCount = cupsAddOption("media", paperName(paper_), optionCount, &options);
  const char* name = dest->name;
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name, title.c_str(), optionCount, options);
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
  cupsFreeOptions(optionCount, options);
  cupsFreeDests(1, dest);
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
  if (cups_dest_t* dest = findQueue(queue)) {
    cupsFreeDests(1, dest);
    return "";
  }
  std::string problem = queue.empty() ? "there is no default print queue"
                                      : "there is no print queue named \"" + queue + "\"";
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  const bool unreachable = count == 0 && cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += ", ";
    list += dests[i].name;
    if (dests[i].instance != nullptr) {
      list += '/';
      list += dests[i].instance;
    }
  }
  cupsFreeDests(count, dests);
  if (unreachable)
    return "the print system cannot be reached: is its scheduler running?\nNo print queues can be "
           "listed.";
  return problem + "\n" +
         (count == 0 ? "No print queues are set up here."
                     : "Print queues here: " + list + " (choose one with --printer lp:QUEUE)");
}

}  // namespace mrv
