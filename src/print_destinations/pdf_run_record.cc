#include "print_destinations/pdf_run_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "storage/disk.h"
#include "storage/system_calls.h"

namespace mrv {

namespace {

const std::string FIRST_LINE = "merivane names these PDF files of a print run:";
constexpr int MOST_NUMBERS = 9999;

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

}  // namespace

int giveFreePdfName(const std::string& directory, const std::string& aside,
                    const std::string& base, std::string* given) {
  for (int number = 1;; ++number) {
    const std::string file =
        base + (number == 1 ? "" : " (" + std::to_string(number) + ")") + ".pdf";
    if (nameWithoutReplacing(directory + "/" + aside, directory + "/" + file)) {
      *given = file;
      return 0;
    }
    if (errno != EEXIST || number == MOST_NUMBERS) return errno;
  }
}

// A line a name: the names come from fileNameFor and mkostemp, which
// leave no control character in them.
int writePdfRunRecord(const std::string& recordPath, const std::string& directory,
                      const std::vector<RecordedPdf>& files) {
  // Whole, so that a start from another folder finds it.
  const std::string whole = realPath(directory);
  std::string text = FIRST_LINE + "\n" + (whole.empty() ? directory : whole) + "\n";
  for (const RecordedPdf& file : files) text += file.aside + "\t" + file.base + "\n";
  DirectoryDisk disk(folderOf(recordPath));
  if (disk.replace(namePart(recordPath), text) == 0) return 0;
  return disk.lastFault() ? disk.lastFault().errnoValue : EIO;
}

void removePdfRunRecord(const std::string& recordPath) {
  if (unlink(recordPath.c_str()) == 0) syncFolder(folderOf(recordPath));
}

std::string finishRecordedPdfRun(const std::string& recordPath) {
  std::string text;
  DirectoryDisk disk(folderOf(recordPath));
  if (disk.read(namePart(recordPath), &text) != 0) return "";
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  int named = 0;
  if (lines.size() >= 2 && lines[0] == FIRST_LINE) {
    const std::string& directory = lines[1];
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const std::size_t tab = lines[i].find('\t');
      if (tab == std::string::npos) continue;
      const std::string aside = lines[i].substr(0, tab);
      struct stat status;
      // Named already before the kill, or never written. Nothing but an
      // aside file is renamed, and only within its folder.
      const std::string base = lines[i].substr(tab + 1);
      if (!isAsideFileName(aside) || base.empty() || base.find('/') != std::string::npos ||
          lstat((directory + "/" + aside).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        continue;
      std::string given;
      if (giveFreePdfName(directory, aside, base, &given) == 0) ++named;
    }
    syncFolder(directory);
  }
  removePdfRunRecord(recordPath);
  return named > 0 ? PDF_NAMING_FINISHED_NOTICE : "";
}

}  // namespace mrv
