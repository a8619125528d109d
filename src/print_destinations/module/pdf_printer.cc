#include "print_destinations/module/pdf_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "print_destinations/aside_pdf_files.h"
#include "print_destinations/module/pdf_document.h"
#include "print_destinations/pdf_run_record.h"
#include "storage/error_handler.h"
#include "storage/fault.h"
#include "storage/system_calls.h"

namespace mrv {

namespace {

// A file's path in the folder, as the user gave the folder.
std::string pathIn(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// A name this long leaves room for the number and the aside file's marks
// within the 255 bytes a file name may have.
constexpr size_t LONGEST_NAME = 200;

}  // namespace

std::string PdfPrinter::fileNameFor(const std::string& title) {
  std::string name;
  for (unsigned char c : title) {
    const bool unfit =
        c < 0x20 || c == 0x7F ||
        std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
    name += unfit ? '_' : static_cast<char>(c);
  }
  const size_t first = name.find_first_not_of(' ');
  name =
      first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (name.size() > LONGEST_NAME) {
    size_t cut = LONGEST_NAME;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  // A leading dot would hide the file.
  if (name.empty() || name[0] == '.') name.insert(0, 1, '_');
  return name;
}

PdfPrinter::PdfPrinter(std::string directory, Paper paper, std::string creator,
                       bool filePerStudent, std::string runRecord)
    : directory_(std::move(directory)),
      paper_(paper),
      creator_(std::move(creator)),
      filePerStudent_(filePerStudent),
      runRecord_(std::move(runRecord)) {}

PdfPrinter::~PdfPrinter() {
  dropUnnamed();
  if (!runRecord_.empty() && !documents_.empty()) removePdfRunRecord(runRecord_);
}

PdfPrinter::Document PdfPrinter::documentUpTo(size_t end, const std::string& title) {
  Document document;
  document.end = end;
  document.title = title;
  return document;
}

void PdfPrinter::endDocument(const std::string& title) {
  const size_t start = documents_.empty() ? 0 : documents_.back().end;
  if (filePerStudent_ && pending_.size() > start)
    documents_.push_back(documentUpTo(pending_.size(), title));
}

int PdfPrinter::writeAside(Document& document, size_t start) {
  std::string pdf;
  const std::string_view text = std::string_view(pending_).substr(start, document.end - start);
  if (int error = makePdf(text, {document.title, creator_}, paper_, pdf, &document.sheets))
    return error;
  std::error_code ignored;
  std::filesystem::create_directories(directory_, ignored);
  FileDescriptor fd(makeLockedAsidePdf(directory_, fileNameFor(document.title), document.aside));
  if (!fd) return printerErrorNumberForErrno(errno);
  // Made as any new file of the user's would be, not private to the program.
  const mode_t mask = umask(0);
  umask(mask);
  int fault = fchmod(fd.get(), 0666 & ~mask) != 0 ? errno : writeAll(fd.get(), pdf);
  if (fault == 0 && fsync(fd.get()) != 0) fault = errno;
  if (fault != 0) {
    unlink(document.aside.c_str());
    return printerErrorNumberForErrno(fault);
  }
  document.fd = std::move(fd);
  return 0;
}

// As `name`.pdf in the directory, or `name` (2).pdf, (3) and so on when
// that is taken. The lock goes once the name is there.
int PdfPrinter::giveName(Document& document) {
  if (int fault = giveFreePdfName(directory_, namePart(document.aside),
                                  fileNameFor(document.title), &document.name))
    return printerErrorNumberForErrno(fault);
  document.fd.close();
  return 0;
}

// Several files are named as a whole: a record of their names first, so
// that a kill between two namings is finished by the next start.
int PdfPrinter::recordNames() {
  if (runRecord_.empty() || documents_.size() < 2) return 0;
  std::vector<RecordedPdf> files;
  for (const Document& document : documents_)
    if (document.name.empty())
      files.push_back({namePart(document.aside), fileNameFor(document.title)});
  const int fault = writePdfRunRecord(runRecord_, directory_, files);
  return fault == 0 ? 0 : printerErrorNumberForErrno(fault);
}

int PdfPrinter::endJob(const std::string& title) {
  const size_t documented = documents_.empty() ? 0 : documents_.back().end;
  if (pending_.size() > documented) documents_.push_back(documentUpTo(pending_.size(), title));
  if (documents_.empty()) {
    lastRun_ = PrintedRun{};
    return 0;
  }
  // Every document is written before any is named: a fault on the way
  // leaves none of the run under its name.
  for (size_t i = 0; i < documents_.size(); ++i) {
    Document& document = documents_[i];
    if (!document.name.empty() || document.fd) continue;
    if (int error = writeAside(document, i == 0 ? 0 : documents_[i - 1].end)) return error;
  }
  if (int error = recordNames()) return error;
  for (Document& document : documents_) {
    if (!document.name.empty()) continue;
    if (int error = giveName(document)) {
      syncFolder(directory_);
      return error;
    }
  }
  syncFolder(directory_);
  if (!runRecord_.empty()) removePdfRunRecord(runRecord_);
  lastRun_ = namedSoFar();
  documents_.clear();
  pending_.clear();
  return 0;
}

PrintedRun PdfPrinter::namedSoFar() const {
  PrintedRun run;
  for (const Document& document : documents_) {
    if (document.name.empty()) continue;
    run.kind = PrintedRun::Kind::PdfFiles;
    run.pages += document.sheets;
    ++run.files;
    run.place = run.files == 1 ? pathIn(directory_, document.name) : directory_;
  }
  return run;
}

void PdfPrinter::dropUnnamed() {
  for (Document& document : documents_) {
    if (!document.fd) continue;
    unlink(document.aside.c_str());
    document.fd.close();
  }
}

void PdfPrinter::abandonJob() {
  dropUnnamed();
  // The user gave the rest up, and was told so.
  if (!runRecord_.empty()) removePdfRunRecord(runRecord_);
  lastRun_ = namedSoFar();
  lastRun_.givenUp = true;
  documents_.clear();
  SpoolingPort::abandonJob();
}

}  // namespace mrv
