/*
 * Turns a destination's text into a kind and a place and back again, so that text() on a parsed
 * destination gives the very text that was parsed.
 */
#include "print_destinations/print_destination.h"

namespace mrv {

std::string PrintDestination::text() const {
  switch (kind) {
    case Kind::File: return place;
    case Kind::PdfFolder: return "pdf:" + place;
    case Kind::Queue: return place.empty() ? "lp" : "lp:" + place;
  }
  return place;
}

DestinationParse parseDestination(const std::string& text) {
  using Kind = PrintDestination::Kind;
  if (text.empty()) return {std::nullopt, "needs a destination"};
  // An empty queue or folder is a mistake, not the default queue or the
  // current folder.
  if (text == "lp:") return {std::nullopt, "lp: needs a queue name (or lp for the default queue)"};
  if (text == "pdf:") return {std::nullopt, "pdf: needs a directory"};
  if (text == "lp") return {PrintDestination{Kind::Queue, ""}, ""};
  // The bare "lp:" was refused above, so substr(3) is never empty here and cannot pass for the
  // default queue, whose place is empty.
  if (text.starts_with("lp:")) return {PrintDestination{Kind::Queue, text.substr(3)}, ""};
  if (text.starts_with("pdf:")) return {PrintDestination{Kind::PdfFolder, text.substr(4)}, ""};
  return {PrintDestination{Kind::File, text}, ""};
}

}  // namespace mrv
