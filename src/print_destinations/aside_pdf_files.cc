#include "print_destinations/aside_pdf_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "storage/system_calls.h"

namespace mrv {

// A file that a start removed between its making and the lock is made
// again.
int makeLockedAsidePdf(const std::string& directory, const std::string& name, std::string& aside) {
  for (;;) {
    aside = asideFileTemplate(directory + "/" + name);
    FileDescriptor fd(mkostemp(aside.data(), O_CLOEXEC));
    if (!fd) return -1;
    struct stat status;
    const bool locked = flock(fd.get(), LOCK_EX) == 0 && fstat(fd.get(), &status) == 0;
    if (locked && status.st_nlink > 0) return fd.release();
    if (!locked) unlink(aside.c_str());
  }
}

// Only a file whose lock can be had is abandoned: the lock of a running
// writer holds until its file has its name.
void removeAbandonedPdfFiles(const std::string& directory) {
  std::error_code error;
  std::filesystem::directory_iterator entry(directory, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!isAsideFileName(name)) continue;
    const std::string path = entry->path().string();
    const FileDescriptor fd = openFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (!fd) continue;
    struct stat status;
    if (fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode) &&
        flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
      unlink(path.c_str());
  }
}

}  // namespace mrv
