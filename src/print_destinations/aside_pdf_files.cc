#include "print_destinations/aside_pdf_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace mrv {

namespace {

constexpr std::string_view ASIDE_MARK = ".merivane-";
constexpr size_t ASIDE_RANDOM = 6;  // mkostemp's XXXXXX

bool isAsideName(std::string_view name) {
  if (name.size() < 2 + ASIDE_MARK.size() + ASIDE_RANDOM || name[0] != '.') return false;
  const size_t mark = name.size() - ASIDE_RANDOM - ASIDE_MARK.size();
  if (name.substr(mark, ASIDE_MARK.size()) != ASIDE_MARK) return false;
  for (char c : name.substr(name.size() - ASIDE_RANDOM))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// A file that a start removed between its making and the lock is made
// again.
int makeLockedAsidePdf(const std::string& directory, const std::string& name, std::string& aside) {
  for (;;) {
    aside = directory + "/." + name + std::string(ASIDE_MARK) + std::string(ASIDE_RANDOM, 'X');
    int fd = mkostemp(aside.data(), O_CLOEXEC);
    if (fd < 0) return fd;
    struct stat status;
    const bool locked = flock(fd, LOCK_EX) == 0 && fstat(fd, &status) == 0;
    if (locked && status.st_nlink > 0) return fd;
    if (!locked) unlink(aside.c_str());
    close(fd);
  }
}

// Only a file whose lock can be had is abandoned: the lock of a running
// writer holds until its file has its name.
void removeAbandonedPdfFiles(const std::string& directory) {
  std::error_code error;
  std::filesystem::directory_iterator entry(directory, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!isAsideName(name)) continue;
    const std::string path = entry->path().string();
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat status;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlink(path.c_str());
    close(fd);
  }
}

}  // namespace mrv
