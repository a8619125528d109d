/*
 * Wraps POSIX calls so that interrupted calls, partial writes and cut-off results are dealt with
 * here and not by each caller. Failures are handed on as an errno value, an empty string or a
 * descriptor that is not open. The names of files written aside are built and recognised from the
 * same two constants, so the two functions must change together.
 */
#include "storage/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace mrv {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this check, assigning an object to itself would close the descriptor it is meant to
  // keep.
  if (this != &other) {
    close();
    fd_ = other.release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() { close(); }

// The descriptor is gone after close(2) even when it reports EINTR, so it is
// never closed a second time.
int FileDescriptor::close() {
  if (fd_ < 0) return 0;
  // Ownership goes before the call, so that even after a failed close the destructor finds nothing
  // left to close.
  const int fd = release();
  if (::close(fd) != 0 && errno != EINTR) return errno;
  return 0;
}

FileDescriptor openFile(const std::string& path, int flags, int mode) {
  return FileDescriptor(::open(path.c_str(), flags | O_CLOEXEC, mode));
}

int writeAll(int fd, std::string_view bytes, std::size_t* written) {
  std::size_t done = 0;
  int fault = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Nothing taken and no reason given: going on would never end.
      fault = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // Set on success as well as after a fault; for empty input it is 0, and no write is made.
  if (written != nullptr) *written = done;
  return fault;
}

void syncFolder(const std::string& folder) {
  FileDescriptor fd = openFile(folder, O_RDONLY | O_DIRECTORY);
  if (fd) (void)fsync(fd.get());
}

std::string realPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  // The C library allocated the result, so it is copied and then freed below.
  if (real == nullptr) return "";
  std::string result = real;
  std::free(real);
  return result;
}

std::string linkText(const std::string& path) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
    if (n < 0) return "";
    // readlink cuts a long text without an error, so a full buffer may hold only a part. A link of
    // 309 bytes fills the first 256 and is read again with 512.
    if (static_cast<std::size_t>(n) < text.size()) return text.substr(0, static_cast<std::size_t>(n));
    text.resize(text.size() * 2);
  }
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0: the whole path is the name.
// asideFileTemplate relies on the same wrap for an empty folder part.
std::string namePart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

namespace {

const std::string ASIDE_INFIX = ".merivane-";
constexpr std::size_t ASIDE_RANDOM_LETTERS = 6;

bool isRandomLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string asideFileTemplate(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  return target.substr(0, slash + 1) + "." + namePart(target) + ASIDE_INFIX +
         std::string(ASIDE_RANDOM_LETTERS, 'X');
}

bool isAsideFileName(const std::string& entry, const std::string& base) {
  const std::size_t tail = ASIDE_INFIX.size() + ASIDE_RANDOM_LETTERS;
  // The 2 stands for the leading point and at least one letter of the name.
  if (entry.size() < 2 + tail || entry[0] != '.') return false;
  const std::size_t infixAt = entry.size() - tail;
  if (entry.compare(infixAt, ASIDE_INFIX.size(), ASIDE_INFIX) != 0) return false;
  for (std::size_t i = infixAt + ASIDE_INFIX.size(); i < entry.size(); ++i)
    if (!isRandomLetter(entry[i])) return false;
  // In ".class1.merivane-a1B2c3" the infix starts at 7, so the 6 characters from 1 on must equal
  // the base.
  return base.empty() || entry.compare(1, infixAt - 1, base) == 0;
}

}  // namespace mrv
