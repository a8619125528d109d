#include "shell/console/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/error_handler.h"

namespace mrv {

// Opened for each piece of output, so that nothing stays buffered when the
// program ends and a fault shows at the piece that met it.
int FilePrinter::send(std::string_view bytes) {
  int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return errno == ENOSPC ? errors::OUT_OF_PAPER : errors::DEVICE_FAULT;
  off_t before = lseek(fd, 0, SEEK_END);
  size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno == ENOSPC ? errors::OUT_OF_PAPER : errors::DEVICE_FAULT;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // A piece that went out only in part is taken back, so that sending it
  // again after the fault does not double it.
  if (error != 0 && done > 0 && before >= 0 && ftruncate(fd, before) != 0) error = errors::DEVICE_FAULT;
  close(fd);
  return error;
}

}  // namespace mrv
