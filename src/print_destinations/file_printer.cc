#include "print_destinations/file_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "storage/error_handler.h"
#include "storage/fault.h"

namespace mrv {

namespace {

// A FIFO whose reader went away would end the program with SIGPIPE; while
// this lives, the write reports EPIPE instead.
class BrokenPipeIgnored {
 public:
  explicit BrokenPipeIgnored(bool active) : active_(active) {
    if (!active_) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~BrokenPipeIgnored() {
    if (active_) sigaction(SIGPIPE, &previous_, nullptr);
  }
  BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
  BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;

 private:
  bool active_;
  struct sigaction previous_ {};
};

// The file as the user is told of it: its name alone when it is in the
// current folder, and otherwise the path as given.
std::string placeOf(const std::string& path) {
  const std::filesystem::path file(path);
  std::error_code error;
  if (!file.has_parent_path() || std::filesystem::equivalent(file.parent_path(), ".", error))
    return file.filename().string();
  return path;
}

}  // namespace

// Opened without blocking, so that a destination that cannot take output
// now (a FIFO with no reader) is a printer fault to show, not a hang. The
// writes then block as usual, which a printer device such as /dev/usb/lp0
// needs: without blocking it would refuse every piece sent while it is busy.
int FilePrinter::openDestination() {
  fd_ = openFile(path_, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY, 0644);
  if (!fd_) return printerErrorNumberForErrno(errno);
  struct stat status;
  const int flags = fcntl(fd_.get(), F_GETFL);
  if (fstat(fd_.get(), &status) != 0 || flags < 0 ||
      fcntl(fd_.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = printerErrorNumberForErrno(errno);
    closeDestination();
    return error;
  }
  isFifo_ = S_ISFIFO(status.st_mode);
  return 0;
}

void FilePrinter::closeDestination() { fd_.close(); }

// A piece that went out only in part is cut off again, so that sending it
// once more after the fault does not double it. Appending leaves the offset
// at the end of what was written. A FIFO or a device cannot take it back.
void FilePrinter::takeBack(size_t written) {
  if (written == 0) return;
  const off_t end = lseek(fd_.get(), 0, SEEK_CUR);
  if (end >= static_cast<off_t>(written))
    (void)ftruncate(fd_.get(), end - static_cast<off_t>(written));
}

// Each piece is written at once, with no buffer between, so that it is in
// the file before the program goes on, and a fault shows at the piece that
// met it.
int FilePrinter::send(std::string_view bytes) {
  if (!fd_) {
    if (int error = openDestination(); error != 0) return error;
  }
  size_t done = 0;
  int fault = 0;
  {
    BrokenPipeIgnored guard(isFifo_);
    fault = writeAll(fd_.get(), bytes, &done);
  }
  if (fault != 0) {
    const int error = printerErrorNumberForErrno(fault);
    takeBack(done);
    // The next attempt opens afresh: the reader may be back, the paper in.
    closeDestination();
    return error;
  }
  count(bytes);
  return 0;
}

// The line end after a form feed moves the paper; it starts no page.
void FilePrinter::count(std::string_view sent) {
  sentAny_ = sentAny_ || !sent.empty();
  for (char c : sent) {
    if (c == '\f') {
      ++formFeeds_;
      textAfterFormFeed_ = false;
    } else if (c != '\n') {
      textAfterFormFeed_ = true;
    }
  }
}

void FilePrinter::endRun(bool givenUp) {
  closeDestination();
  lastRun_ = PrintedRun{};
  if (sentAny_) {
    lastRun_.kind = PrintedRun::Kind::AppendedFile;
    lastRun_.pages = formFeeds_;
    lastRun_.partPage = textAfterFormFeed_;
    lastRun_.place = placeOf(path_);
  }
  lastRun_.givenUp = givenUp;
  sentAny_ = false;
  formFeeds_ = 0;
  textAfterFormFeed_ = false;
}

int FilePrinter::endJob(const std::string&) {
  endRun(false);
  return 0;
}

void FilePrinter::abandonJob() { endRun(true); }

}  // namespace mrv
