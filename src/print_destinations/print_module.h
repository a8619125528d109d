// The printing module: the PDF and print-queue ports, built apart from the
// program so that cairo, fontconfig and libcups are loaded only by a run
// that prints to PDF files or a print queue. The program and the module
// meet only here: one C entry that hands back a table of factories.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "print_destinations/paper.h"
#include "print_destinations/printer.h"

namespace mrv {

// What a port is made with; set by name, since members come and go.
struct PortOptions {
  std::string target;  // the directory of PDF files, or the queue (empty: the default)
  Paper paper = Paper::A4;
  std::string creator;  // the program and its version, named in every document
  bool filePerStudent = false;  // PDF files: one for each student's pages of a class run
  std::string runRecord;  // PDF files: where a run's names are recorded (pdf_run_record.h)
};

// The print queues there are, as the print system lists them.
struct PrintQueues {
  std::vector<std::string> names;
  std::string defaultName;  // empty when no queue is the default
  // Why none could be listed ("the print system is not running"), or why
  // there are none; empty when `names` holds some.
  std::string problem;
};

// Nothing thrown crosses into the program: each entry catches what it
// meets and says so in its result.
struct PrintModule {
  // Null when the port cannot be made (the memory ran out).
  std::unique_ptr<PrinterPort> (*makePdfPort)(const PortOptions& options) noexcept;
  std::unique_ptr<PrinterPort> (*makeQueuePort)(const PortOptions& options) noexcept;
  // Empty when the font of the printed pages is there; otherwise what is
  // missing, in words.
  std::string (*fontProblem)() noexcept;
  // Empty when jobs can be sent to the queue (empty: the default one);
  // otherwise the problem and, on a second line, the queues there are.
  std::string (*queueProblem)(const std::string& queue) noexcept;
  PrintQueues (*listQueues)() noexcept;
};

}  // namespace mrv

// The module's exported symbols. The build id is read first, and the table
// only when the id is the program's own: the id hashes the headers of every
// type that crosses here (this table, PortOptions, PrinterPort, PrintedRun,
// Paper), so a module of another build is refused before any of them is
// touched.
#define MERIVANE_PRINT_MODULE_BUILD_ID_SYMBOL "merivane_print_module_build_id"
#define MERIVANE_PRINT_MODULE_ENTRY "merivane_print_module"
extern "C" const char merivane_print_module_build_id[];
extern "C" const mrv::PrintModule* merivane_print_module() noexcept;
