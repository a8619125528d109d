#include "print_destinations/print_destination.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using Kind = PrintDestination::Kind;

TEST(PrintDestination, ParsesEachKindAndNamesItBackAsGiven) {
  struct Case {
    std::string text;
    Kind kind;
    std::string place;
  } cases[] = {
      {"lp", Kind::Queue, ""},  // the default queue
      {"lp:Office", Kind::Queue, "Office"},
      {"pdf:/home/pat/Reports", Kind::PdfFolder, "/home/pat/Reports"},
      {"pdf:pdf:x", Kind::PdfFolder, "pdf:x"},  // only the first "pdf:" is the kind
      {"out.txt", Kind::File, "out.txt"},
      {"lpr", Kind::File, "lpr"},  // a file that merely begins like a queue
      {"LP", Kind::File, "LP"},    // the kinds are lower case
      {"pdf", Kind::File, "pdf"},
  };
  for (const Case& c : cases) {
    const DestinationParse parsed = parseDestination(c.text);
    ASSERT_TRUE(parsed.destination) << c.text;
    EXPECT_EQ(parsed.destination->kind, c.kind) << c.text;
    EXPECT_EQ(parsed.destination->place, c.place) << c.text;
    EXPECT_EQ(parsed.destination->text(), c.text);
    EXPECT_EQ(parsed.problem, "") << c.text;
  }
}

// An empty queue or folder is a mistake, not the default queue or the
// current folder; the words follow "--printer " or "printer ".
TEST(PrintDestination, RefusesAnEmptyQueueFolderOrName) {
  struct Case {
    std::string text;
    std::string problem;
  } cases[] = {
      {"lp:", "lp: needs a queue name (or lp for the default queue)"},
      {"pdf:", "pdf: needs a directory"},
      {"", "needs a destination"},
  };
  for (const Case& c : cases) {
    const DestinationParse parsed = parseDestination(c.text);
    EXPECT_FALSE(parsed.destination) << c.text;
    EXPECT_EQ(parsed.problem, c.problem) << c.text;
  }
}

}  // namespace
}  // namespace mrv
