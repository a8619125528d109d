// The printing module: the PDF and print-queue ports, built apart from the
// program so that cairo, fontconfig and libcups are loaded only by a run
// that prints to PDF files or a print queue. The program and the module
// meet only here: one C entry that hands back a table of factories.
#pragma once

#include <memory>
#include <string>

#include "printers/paper.h"
#include "printers/printer.h"

namespace mrv {

// What a port is made with. New settings become new members here, so that
// the table of factories keeps its shape.
struct PortOptions {
  std::string target;  // the directory of PDF files, or the queue (empty: the default)
  Paper paper = Paper::A4;
  std::string creator;  // the program and its version, named in every document
  bool filePerStudent = false;  // PDF files: one for each student's pages of a class run
  std::string runRecord;  // PDF files: where a run's names are recorded (pdf_run_record.h)
};

// Bumped whenever this table or PortOptions changes shape.
inline constexpr int PRINT_MODULE_INTERFACE = 3;

struct PrintModule {
  int interfaceVersion;
  // The version the module was built as; only the program's own is taken.
  const char* programVersion;
  std::unique_ptr<PrinterPort> (*makePdfPort)(const PortOptions& options);
  std::unique_ptr<PrinterPort> (*makeQueuePort)(const PortOptions& options);
  // Empty when the font of the printed pages is there; otherwise what is
  // missing, in words.
  std::string (*fontProblem)();
  // Empty when jobs can be sent to the queue (empty: the default one);
  // otherwise the problem and, on a second line, the queues there are.
  std::string (*queueProblem)(const std::string& queue);
};

}  // namespace mrv

// The module's one exported symbol.
#define MERIVANE_PRINT_MODULE_ENTRY "merivane_print_module"
extern "C" const mrv::PrintModule* merivane_print_module();
