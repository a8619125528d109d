// Where printing goes, as --printer and "printer =" name it: "lp" for the
// default print queue, "lp:QUEUE" for a named one, "pdf:DIR" for a folder
// of PDF files, and anything else for a file that printing appends to.
// Parsed once, here, for the command line, the config file and the start.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace mrv {

struct PrintDestination {
  enum class Kind { File, PdfFolder, Queue };
  PrintDestination() = default;
  PrintDestination(Kind kind, std::string place) : kind(kind), place(std::move(place)) {}

  Kind kind = Kind::File;
  // The file, the folder of PDF files, or the queue (empty: the default).
  std::string place = "printout.txt";

  // As it is named: "lp", "lp:Office", "pdf:/home/pat/Reports", "out.txt".
  std::string text() const;
  // PDF files and print queues are printed through the printing module.
  bool needsPrintModule() const { return kind != Kind::File; }
  bool operator==(const PrintDestination&) const = default;
};

// The destination that `text` names; otherwise what is wrong with it, in
// words that follow the option's or the key's name ("lp: needs a queue
// name ..."). An empty text names nothing.
struct DestinationParse {
  std::optional<PrintDestination> destination;
  std::string problem;
};
DestinationParse parseDestination(const std::string& text);

}  // namespace mrv
