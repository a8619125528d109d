#include "app/kept_printer_switch.h"

#include <filesystem>
#include <stdexcept>

#include "app/config_file.h"
#include "app/config_file_writing.h"
#include "app/printer_choice.h"
#include "print_destinations/print_module_loader.h"

namespace mrv {

namespace {

// The module, when PDF files and print queues can be offered; otherwise
// null, and `problem` says why in one line.
const PrintModule* usableModule(std::string& problem) {
  const PrintModule* module = printModule(problem);
  if (module == nullptr) {
    problem = "No PDF files or print queues: " + problem;
    return nullptr;
  }
  // The pages of both are PDF documents, which need the font.
  if (std::string font = module->fontProblem(); !font.empty()) {
    problem = "No PDF files or print queues: " + font;
    return nullptr;
  }
  return module;
}

}  // namespace

PrintDestination textFileIn(const std::string& dataFolder) {
  return {PrintDestination::Kind::File,
          dataFolder == "." ? "printout.txt" : dataFolder + "/printout.txt"};
}

KeptPrinterSwitch::KeptPrinterSwitch(Printer& printer, std::unique_ptr<PrinterPort> port,
                                     PrinterStart start)
    : printer_(printer), port_(std::move(port)), start_(std::move(start)),
      current_(start_.destination) {}

PrinterOffer KeptPrinterSwitch::offer() {
  PrinterOffer offer;
  offer.current = current_;
  offer.chosenForThisRun = start_.fromCommandLine;
  offer.textFile = textFileIn(start_.dataFolder);
  offer.pdfFolder = current_.kind == PrintDestination::Kind::PdfFolder ? current_.place
                                                                       : start_.defaultPdfFolder;
  const PrintModule* module = usableModule(offer.problem);
  if (module == nullptr) return offer;
  offer.pdfOffered = true;
  const PrintQueues queues = module->listQueues();
  offer.queues = queues.names;
  offer.defaultQueue = queues.defaultName;
  if (queues.names.empty()) offer.problem = "No print queues: " + queues.problem;
  return offer;
}

PrintDestination KeptPrinterSwitch::wholeDestination(const PrintDestination& destination) const {
  if (destination.kind != PrintDestination::Kind::PdfFolder) return destination;
  std::string folder = expandHome(destination.place, start_.home);
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(folder, error);
  if (!error) folder = whole.lexically_normal().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return {destination.kind, folder};
}

PrinterSwitch::Outcome KeptPrinterSwitch::choose(const PrintDestination& destination) {
  Outcome outcome;
  outcome.chosen = wholeDestination(destination);
  // The command line's printer stays for this run; the choice waits.
  if (!start_.fromCommandLine) {
    try {
      std::unique_ptr<PrinterPort> port =
          makePrinterPort(outcome.chosen, start_.paper,
                          start_.pdfPerStudent &&
                              outcome.chosen.kind == PrintDestination::Kind::PdfFolder);
      printer_.usePort(*port);
      port_ = std::move(port);
      current_ = outcome.chosen;
      outcome.used = true;
    } catch (const std::exception& error) {
      outcome.problem = error.what();
      return outcome;
    }
  }
  // The text file is where pages go when nothing is set. A file for each
  // student belongs to PDF files alone: "pdf-per-student = yes" without
  // them would stop the next start, so it goes with them.
  const bool isDefault = outcome.chosen == textFileIn(start_.dataFolder);
  std::vector<Setting> settings{
      {"printer", isDefault ? std::nullopt : std::optional<std::string>(outcome.chosen.text())}};
  if (outcome.chosen.kind != PrintDestination::Kind::PdfFolder &&
      readConfigFile(start_.configPath, ConfigKeys::All, start_.home).config.pdfPerStudent ==
          true)
    settings.push_back({"pdf-per-student", std::nullopt});
  outcome.problem = keepSettings(start_.configPath, settings);
  outcome.kept = outcome.problem.empty();
  return outcome;
}

}  // namespace mrv
