#include "print_destinations/run_notice.h"

#include "storage/cp437.h"

namespace mrv {

namespace {

constexpr size_t ROW_WIDTH = 80;

std::string pagesText(int pages) {
  return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

// A file or folder name is UTF-8 from the file system; what code page 437
// lacks shows as '?'.
std::string shownName(const std::string& utf8) {
  std::string shown;
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<unsigned char> code = unicodeToCp437(decodeUtf8(utf8, at));
    shown += code ? static_cast<char>(*code) : '?';
  }
  return shown;
}

// `before` and `after` around the place, whose start gives way to "..."
// when the line would be wider than the row.
std::string fitted(const std::string& before, const std::string& place, const std::string& after) {
  const std::string name = shownName(place);
  const size_t room = ROW_WIDTH - before.size() - after.size();
  if (name.size() <= room) return before + name + after;
  return before + "..." + name.substr(name.size() - (room - 3)) + after;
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

std::string runNotice(const PrintedRun& run) {
  if (run.givenUp) {
    if (run.kind == PrintedRun::Kind::Nothing) return "Printing was given up; nothing was printed";
    std::string before = "Printing was given up; only " + whatWentOut(run) + " went to ";
    const std::string place = placeWords(run, before);
    return fitted(before, place, "");
  }
  switch (run.kind) {
    case PrintedRun::Kind::Nothing:
      return "";
    case PrintedRun::Kind::QueueJob:
      return fitted("Sent " + pagesText(run.pages) + " to ", run.place,
                    " as job " + std::to_string(run.job));
    case PrintedRun::Kind::AppendedFile:
      return fitted("Added " + pagesText(run.pages) + " to ", run.place, "");
    case PrintedRun::Kind::PdfFiles:
      break;
  }
  std::string before = "Printed " + pagesText(run.pages) + " to ";
  const std::string place = placeWords(run, before);
  return fitted(before, place, "");
}

}  // namespace mrv
