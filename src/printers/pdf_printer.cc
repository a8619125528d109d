#include "printers/pdf_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "printers/pdf_document.h"
#include "storage/error_handler.h"

namespace mrv {

namespace {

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

// The file as a new file named `name`.pdf in `directory`, or `name` (2).pdf,
// (3) and so on when that is taken.
int writeNewFile(const std::string& directory, const std::string& name, const std::string& bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(directory, ignored);
  std::string aside = directory + "/." + name + ".XXXXXX";
  int fd = mkostemp(aside.data(), O_CLOEXEC);
  if (fd < 0) return faultFor(errno);
  // Made as any new file of the user's would be, not private to the program.
  const mode_t mask = umask(0);
  umask(mask);
  int error = 0;
  if (fchmod(fd, 0666 & ~mask) != 0 || !writeAll(fd, bytes) || fsync(fd) != 0)
    error = faultFor(errno);
  if (close(fd) != 0 && error == 0) error = faultFor(errno);
  for (int number = 1; error == 0; ++number) {
    const std::string target =
        directory + "/" + name + (number == 1 ? "" : " (" + std::to_string(number) + ")") + ".pdf";
    if (nameWithoutReplacing(aside, target)) break;
    if (errno != EEXIST || number == MOST_NUMBERS) error = faultFor(errno);
  }
  if (error != 0) {
    unlink(aside.c_str());
    return error;
  }
  int directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd >= 0) {
    fsync(directoryFd);
    close(directoryFd);
  }
  return 0;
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

int PdfPrinter::endJob(const std::string& title) {
  if (pending_.empty()) return 0;
  std::string pdf;
  if (int error = makePdf(pending_, {title, creator_}, paper_, pdf)) return error;
  if (int error = writeNewFile(directory_, fileNameFor(title), pdf)) return error;
  pending_.clear();
  return 0;
}

}  // namespace mrv
