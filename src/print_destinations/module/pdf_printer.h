// Printing into PDF files: each print run becomes one new PDF file in a
// directory, named after its job title, or one file for each student's
// pages, never replacing a file that is there.
#pragma once

#include <string>
#include <vector>

#include "print_destinations/paper.h"
#include "print_destinations/module/spooling_port.h"
#include "storage/system_calls.h"

namespace mrv {

class PdfPrinter : public SpoolingPort {
 public:
  // `directory` is made when missing; `creator` names the program and its
  // version in every document. With `filePerStudent`, each student's pages
  // of a class run become a file of their own, named as a whole through the
  // record at `runRecord` (see pdf_run_record.h) when one is given.
  PdfPrinter(std::string directory, Paper paper, std::string creator, bool filePerStudent = false,
             std::string runRecord = "");
  ~PdfPrinter() override;
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;

  void endDocument(const std::string& title) override;
  // Writes every document of the run aside and then gives each its name,
  // so that no half-written PDF is ever seen under it. When that fails, the
  // output and the documents already named are kept, so that another
  // attempt names only the others.
  int endJob(const std::string& title) override;
  // Documents of the run not yet named are dropped; named ones stay.
  void abandonJob() override;
  PrintedRun lastRun() const override { return lastRun_; }

  // The file name for a title (UTF-8), without ".pdf": characters that
  // cannot stand in a file name on common systems become '_'.
  static std::string fileNameFor(const std::string& title);

 private:
  // One document of the run: the output up to `end`, its title, and once
  // written aside, the aside file, held locked until it has its name.
  struct Document {
    size_t end = 0;
    std::string title;
    std::string aside;
    FileDescriptor fd;  // held locked until named
    int sheets = 0;
    std::string name;  // once named
  };

  static Document documentUpTo(size_t end, const std::string& title);
  int writeAside(Document& document, size_t start);
  int giveName(Document& document);
  int recordNames();
  void dropUnnamed();
  PrintedRun namedSoFar() const;

  std::string directory_;
  Paper paper_;
  std::string creator_;
  bool filePerStudent_;
  std::string runRecord_;
  std::vector<Document> documents_;
  PrintedRun lastRun_;
};

}  // namespace mrv
