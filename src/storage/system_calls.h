// The system calls that many parts of the program make alike, each in one
// place: an owning file descriptor, writing all of a buffer, making a folder's
// entries last, the real path of a name, and the names of files written aside.
// Each returns 0 or the errno of the failure (or sets errno), as the calls
// themselves do; what a failure means to the user is said by storage/fault.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mrv {

// Owns one open file descriptor and closes it when it goes, on every way out.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  explicit operator bool() const { return isOpen(); }
  // Gives up ownership without closing.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now, for a caller that must know whether the close failed (the
  // last write of a file can fail only there): 0 or errno. Closing twice is
  // no fault.
  int close();

 private:
  int fd_ = -1;
};

// open(2) with O_CLOEXEC always added; not open when it fails (errno set).
FileDescriptor openFile(const std::string& path, int flags, int mode = 0);

// Writes all of `bytes`, going on after a partial write or a signal: 0 or
// errno. `written`, when given, gets how much went out, for a caller that
// takes back a part written before a fault.
int writeAll(int fd, std::string_view bytes, std::size_t* written = nullptr);

// Makes the entries of a folder (a file made, renamed or removed in it)
// survive a crash. A folder that cannot be opened is passed by: the change
// itself has been made.
void syncFolder(const std::string& folder);

// The path that `path` finally leads to, links followed; "" (errno set) when
// it leads nowhere.
std::string realPath(const std::string& path);

// Where a symbolic link leads, as it is written in the link; "" (errno set)
// when `path` is no link.
std::string linkText(const std::string& path);

// The folder a path names its file in ("." for a bare name, "/" at the root),
// and the name after the last slash.
std::string folderOf(const std::string& path);
std::string namePart(const std::string& path);

// A file replaced whole is written aside first, beside it, under
// ".NAME.merivane-" and six random letters: a name made afresh with O_EXCL
// for each write, so that nothing planted beforehand is ever written
// through. Only this program makes names of that form, so leftovers can be
// told apart.
//
// The template for mkstemp(3) of the file aside of `target`.
std::string asideFileTemplate(const std::string& target);
// Whether a folder entry is a file written aside: of the file named `base`,
// or of any file when `base` is empty.
bool isAsideFileName(const std::string& entry, const std::string& base = "");

}  // namespace mrv
