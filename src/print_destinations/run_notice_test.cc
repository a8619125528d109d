#include "print_destinations/run_notice.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

PrintedRun runOf(PrintedRun::Kind kind, int pages, std::string place, int files = 0, int job = 0) {
  PrintedRun run;
  run.kind = kind;
  run.pages = pages;
  run.place = std::move(place);
  run.files = files;
  run.job = job;
  return run;
}

PrintedRun givenUp(PrintedRun run) {
  run.givenUp = true;
  return run;
}

PrintedRun withPartPage(PrintedRun run) {
  run.partPage = true;
  return run;
}

using K = PrintedRun::Kind;

TEST(RunNotice, SaysWhereEachKindOfRunWent) {
  const std::string file = "Math 7 Dec 21,2026 reports.pdf";
  const struct {
    PrintedRun run;
    std::string notice;
  } cases[] = {
      {runOf(K::PdfFiles, 5, file, 1), "Printed 5 pages to Math 7 Dec 21,2026 reports.pdf"},
      {runOf(K::PdfFiles, 1, "Math 7 Dec 21,2026 Zo\xc3\xab M\xc3\xbcller.pdf", 1),
       "Printed 1 page to Math 7 Dec 21,2026 Zo\x89 M\x81ller.pdf"},  // in code page 437
      {runOf(K::PdfFiles, 36, "/home/t/Reports", 36),
       "Printed 36 pages to 36 files in ~/Reports"},  // the home is "~"
      {runOf(K::PdfFiles, 7, "/home/t/Reports/History 6B Jan 3,2027 reports.pdf", 1),
       "Printed 7 pages to ~/Reports/History 6B Jan 3,2027 reports.pdf"},
      {runOf(K::PdfFiles, 2, "/home/tom/x.pdf", 1),
       "Printed 2 pages to /home/tom/x.pdf"},  // another folder that starts alike
      {runOf(K::PdfFiles, 2, "./x.pdf", 1), "Printed 2 pages to x.pdf"},
      {runOf(K::PdfFiles, 2, "/x.pdf", 1), "Printed 2 pages to /x.pdf"},
      {runOf(K::QueueJob, 5, "MerivanePDF", 0, 12), "Sent 5 pages to MerivanePDF as job 12"},
      {runOf(K::AppendedFile, 5, "printout.txt"), "Added 5 pages to printout.txt"},
      {runOf(K::AppendedFile, 1, "/data/printout.txt"), "Added 1 page to /data/printout.txt"},
      // A letter that code page 437 lacks cannot be shown.
      {runOf(K::AppendedFile, 2, "\xc5\x81\xc3\xb3""dz.txt"), "Added 2 pages to ?\xa2""dz.txt"},
      {runOf(K::Nothing, 0, ""), ""},
      // Given up: nothing went out, or what a file or the named files had
      // taken before the fault.
      {givenUp(runOf(K::Nothing, 0, "")), "Printing was given up; nothing was printed"},
      {givenUp(runOf(K::AppendedFile, 2, "printout.txt")),
       "Printing was given up; only 2 pages went to printout.txt"},
      {givenUp(withPartPage(runOf(K::AppendedFile, 0, "printout.txt"))),
       "Printing was given up; only part of a page went to printout.txt"},
      {givenUp(withPartPage(runOf(K::AppendedFile, 1, "printout.txt"))),
       "Printing was given up; only 1 page and part of a page went to printout.txt"},
      {givenUp(runOf(K::PdfFiles, 3, "out", 3)),
       "Printing was given up; only 3 pages went to 3 files in out"},
  };
  for (const auto& c : cases) EXPECT_EQ(runNotice(c.run, "/home/t"), c.notice) << c.notice;
}

// The row holds 80 columns: a long place gives up its start, so that its
// end, the file's own name, and the words after it stay.
TEST(RunNotice, ALongPlaceIsCutAtItsStartToFitTheRow) {
  const std::string folder = "/home/teacher/" + std::string(60, 'd');
  const std::string notice =
      runNotice(runOf(K::AppendedFile, 3, folder + "/printout.txt"), "/home/teacher");
  EXPECT_EQ(notice.size(), 80u);
  EXPECT_EQ(notice.substr(0, 20), "Added 3 pages to ...");
  EXPECT_TRUE(notice.ends_with("dd/printout.txt")) << notice;
  // A PDF's name stays whole; its folder gives way.
  const std::string pdf = runNotice(
      runOf(K::PdfFiles, 7, folder + "/History 6B Jan 3,2027 reports.pdf", 1), "/home/teacher");
  EXPECT_EQ(pdf.size(), 80u);
  EXPECT_EQ(pdf.substr(0, 22), "Printed 7 pages to ...") << pdf;
  EXPECT_TRUE(pdf.ends_with("d/History 6B Jan 3,2027 reports.pdf")) << pdf;
  const std::string queue =
      runNotice(runOf(K::QueueJob, 3, std::string(90, 'q'), 0, 4321), "/home/teacher");
  EXPECT_EQ(queue.size(), 80u);
  EXPECT_TRUE(queue.ends_with("qqq as job 4321")) << queue;
}

}  // namespace
}  // namespace mrv
