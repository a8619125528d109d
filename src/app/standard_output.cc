#include "app/standard_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/system_calls.h"

namespace mrv {

bool openClosedStandardStreams() {
  bool outputClosed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free descriptor, which is this one.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) close(opened);
    if (fd == 1) outputClosed = true;
  }
  return outputClosed;
}

int writeStandardOutput(const std::string& bytes, bool closedAtStart) {
  if (closedAtStart) return bytes.empty() ? 0 : EBADF;
  int fault = writeAll(STDOUT_FILENO, bytes);
  // A file's last blocks may find the disk full only when they are flushed.
  struct stat status;
  if (fault == 0 && fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode) &&
      fsync(STDOUT_FILENO) != 0 && errno != EINVAL && errno != EROFS)
    fault = errno;
  if (close(STDOUT_FILENO) != 0 && fault == 0 && errno != EINTR) fault = errno;
  return fault;
}

}  // namespace mrv
