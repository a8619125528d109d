#include "print_destinations/module/pdf_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "print_destinations/aside_pdf_files.h"
#include "print_destinations/module/pdf_document.h"
#include "storage/error_handler.h"

namespace mrv {

namespace {

// A file's path in the folder, as the user gave the folder.
std::string pathIn(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// A name this long leaves room for the number and the aside file's marks
// within the 255 bytes a file name may have.
constexpr size_t LONGEST_NAME = 200;
constexpr int MOST_NUMBERS = 9999;

int faultFor(int errorNumber) {
  return errorNumber == ENOSPC || errorNumber == EDQUOT ? errors::OUT_OF_PAPER
                                                        : errors::DEVICE_FAULT;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Gives the aside file the name `target` unless that name is taken: false
// with errno EEXIST then.
bool nameWithoutReplacing(const std::string& aside, const std::string& target) {
  if (renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that kind of rename: a new link is as safe.
  if (link(aside.c_str(), target.c_str()) != 0) return false;
  unlink(aside.c_str());
  return true;
}

void syncDirectory(const std::string& directory) {
  int directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd < 0) return;
  fsync(directoryFd);
  close(directoryFd);
}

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
                       bool filePerStudent)
    : directory_(std::move(directory)),
      paper_(paper),
      creator_(std::move(creator)),
      filePerStudent_(filePerStudent) {}

PdfPrinter::~PdfPrinter() { dropUnnamed(); }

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
  const int fd = makeLockedAsidePdf(directory_, fileNameFor(document.title), document.aside);
  if (fd < 0) return faultFor(errno);
  document.fd = fd;
  // Made as any new file of the user's would be, not private to the program.
  const mode_t mask = umask(0);
  umask(mask);
  if (fchmod(fd, 0666 & ~mask) != 0 || !writeAll(fd, pdf) || fsync(fd) != 0) {
    const int error = faultFor(errno);
    unlink(document.aside.c_str());
    close(fd);
    document.fd = -1;
    return error;
  }
  return 0;
}

// As `name`.pdf in the directory, or `name` (2).pdf, (3) and so on when
// that is taken. The lock goes once the name is there.
int PdfPrinter::giveName(Document& document) {
  const std::string name = fileNameFor(document.title);
  for (int number = 1;; ++number) {
    const std::string file =
        name + (number == 1 ? "" : " (" + std::to_string(number) + ")") + ".pdf";
    if (nameWithoutReplacing(document.aside, directory_ + "/" + file)) {
      document.name = file;
      close(document.fd);
      document.fd = -1;
      return 0;
    }
    if (errno != EEXIST || number == MOST_NUMBERS) return faultFor(errno);
  }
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
    if (!document.name.empty() || document.fd >= 0) continue;
    if (int error = writeAside(document, i == 0 ? 0 : documents_[i - 1].end)) return error;
  }
  for (Document& document : documents_) {
    if (!document.name.empty()) continue;
    if (int error = giveName(document)) {
      syncDirectory(directory_);
      return error;
    }
  }
  syncDirectory(directory_);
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
    if (document.fd < 0) continue;
    unlink(document.aside.c_str());
    close(document.fd);
    document.fd = -1;
  }
}

void PdfPrinter::abandonJob() {
  dropUnnamed();
  lastRun_ = namedSoFar();
  lastRun_.givenUp = true;
  documents_.clear();
  SpoolingPort::abandonJob();
}

}  // namespace mrv
