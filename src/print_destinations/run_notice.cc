#include "print_destinations/run_notice.h"

#include <cstdlib>

#include "storage/cp437.h"

namespace mrv {

namespace {

constexpr size_t ROW_WIDTH = 80;

std::string pagesText(int pages) {
  return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

// The folder as the user knows it: the home folder is "~".
std::string folderShown(const std::string& folder, const std::string& home) {
  if (folder == ".") return "";
  if (home.empty() || home == "/") return folder;
  if (folder == home) return "~";
  if (folder.starts_with(home) && folder[home.size()] == '/') return "~" + folder.substr(home.size());
  return folder;
}

// `before` and `after` around the place. When the line would be wider than
// the row, the folder gives up its start to "...", so that the file's own
// name stays whole; only a name that cannot fit by itself is cut too.
std::string fitted(const std::string& before, const std::string& place, const std::string& after,
                   const std::string& home) {
  return before + shownPlace(place, ROW_WIDTH - before.size() - after.size(), home) + after;
}

std::string whatWentOut(const PrintedRun& run) {
  if (run.kind == PrintedRun::Kind::AppendedFile && run.partPage)
    return run.pages == 0 ? "part of a page" : pagesText(run.pages) + " and part of a page";
  return pagesText(run.pages);
}

// The place, with the number of files when there are several.
std::string placeWords(const PrintedRun& run, std::string& before) {
  if (run.kind == PrintedRun::Kind::PdfFiles && run.files > 1)
    before += std::to_string(run.files) + " files in ";
  return run.place;
}

}  // namespace

std::string shownPlace(const std::string& place, size_t width, const std::string& home) {
  const std::string::size_type slash = place.rfind('/');
  std::string folder =
      slash == std::string::npos ? "" : shownInCp437(folderShown(place.substr(0, slash), home));
  if (!folder.empty() || slash == 0) folder += "/";
  const std::string name = shownInCp437(slash == std::string::npos ? place : place.substr(slash + 1));
  const std::string whole = folder + name;
  if (whole.size() <= width) return whole;
  return "..." + whole.substr(whole.size() - (width - 3));
}

std::string runNotice(const PrintedRun& run, const std::string& home) {
  if (run.givenUp) {
    if (run.kind == PrintedRun::Kind::Nothing) return "Printing was given up; nothing was printed";
    std::string before = "Printing was given up; only " + whatWentOut(run) + " went to ";
    const std::string place = placeWords(run, before);
    return fitted(before, place, "", home);
  }
  switch (run.kind) {
    case PrintedRun::Kind::Nothing:
      return "";
    case PrintedRun::Kind::QueueJob:
      return fitted("Sent " + pagesText(run.pages) + " to ", run.place,
                    " as job " + std::to_string(run.job), "");
    case PrintedRun::Kind::AppendedFile:
      return fitted("Added " + pagesText(run.pages) + " to ", run.place, "", home);
    case PrintedRun::Kind::PdfFiles:
      break;
  }
  std::string before = "Printed " + pagesText(run.pages) + " to ";
  const std::string place = placeWords(run, before);
  return fitted(before, place, "", home);
}

std::string noticeHome() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

}  // namespace mrv
