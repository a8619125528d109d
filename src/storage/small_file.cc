/*
 * Reads a plain file into memory up to a limit, and returns each outcome as a kind instead of
 * throwing one of its own. The file is opened first and judged afterwards through its descriptor.
 */
#include "storage/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/system_calls.h"

namespace mrv {

namespace {

SmallFile::Kind kindOf(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return SmallFile::Kind::Folder;
  if (S_ISFIFO(status.st_mode)) return SmallFile::Kind::Fifo;
  if (!S_ISREG(status.st_mode)) return SmallFile::Kind::Device;
  return SmallFile::Kind::Read;
}

SmallFile failedWith(int error) { return {SmallFile::Kind::Failed, "", error}; }

}  // namespace

SmallFile readSmallFile(const std::string& path, std::size_t limit) {
  // Not blocking: opening a FIFO for reading would wait for a writer.
  const FileDescriptor fd = openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!fd) return errno == ENOENT ? SmallFile{} : failedWith(errno);
  struct stat status;
  // Asking the descriptor, not the path, makes sure that the file judged is the one read below,
  // even if the path is replaced meanwhile.
  if (fstat(fd.get(), &status) != 0) return failedWith(errno);
  if (SmallFile::Kind kind = kindOf(status); kind != SmallFile::Kind::Read) return {kind, "", 0};
  SmallFile file{SmallFile::Kind::Read, "", 0};
  char buffer[8192];
  // At exactly the limit one more read is needed to see the end: with a limit of 64, a file of 64
  // bytes is returned and one of 65 is TooLarge. The text never grows past the limit by more than
  // one buffer.
  while (file.text.size() <= limit) {
    const ssize_t got = read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failedWith(errno);
    if (got == 0) return file;
    file.text.append(buffer, static_cast<std::size_t>(got));
  }
  return {SmallFile::Kind::TooLarge, "", 0};
}

}  // namespace mrv
