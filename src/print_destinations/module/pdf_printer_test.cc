#include "print_destinations/module/pdf_printer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "print_destinations/aside_pdf_files.h"
#include "print_destinations/module/pdf_document.h"
#include "print_destinations/module/printed_sheets.h"
#include "storage/error_handler.h"

// fontconfig loses a few hundred bytes once, while it reads its own
// configuration; the leak check of the sanitizer build is told so, and
// still finds any leak of this program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace mrv {
namespace {

namespace fs = std::filesystem;

constexpr double MILLIMETRE = 72.0 / 25.4;
constexpr int REPORT_PAGE_LINES = 59;

// Every line a sheet holds, and so each of the 59 lines of a report page,
// lies inside margins of 15 mm with all 80 columns.
TEST(PdfLayout, AReportPageAndEightyColumnsFitInsideTheMarginsOfEitherPaper) {
  for (Paper paper : {Paper::A4, Paper::Letter}) {
    std::optional<PdfLayout> layout = pdfLayout(paper);
    ASSERT_TRUE(layout) << pdfFontProblem();
    const double margin = 15 * MILLIMETRE;
    EXPECT_GE(layout->linesPerSheet, REPORT_PAGE_LINES) << paperName(paper);
    EXPECT_GE(layout->left, margin) << paperName(paper);
    EXPECT_LE(layout->left + PRINTED_COLUMNS * layout->columnWidth, layout->paper.width - margin);
    EXPECT_GE(layout->firstBaseline - layout->ascent, margin);
    const double lastBaseline =
        layout->firstBaseline + (layout->linesPerSheet - 1) * layout->linePitch;
    EXPECT_LE(lastBaseline + layout->descent, layout->paper.height - margin) << paperName(paper);
  }
}

TEST(PdfPrinter, FileNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // Blanks, commas and letters beyond ASCII stay.
      {"Math 7 Mar 05,1994 reports", "Math 7 Mar 05,1994 reports"},
      {"Caf\xc3\xa9 Jan 5,1994 reports", "Caf\xc3\xa9 Jan 5,1994 reports"},
      // A slash would name a directory; other systems refuse the rest.
      {"Art/Music 5 Jan 5,1994 summary", "Art_Music 5 Jan 5,1994 summary"},
      {"A\\B:C*D?E<F>G|H", "A_B_C_D_E_F_G_H"},
      // A class without a name leaves no leading blank.
      {" Jan 5,1994 reports", "Jan 5,1994 reports"},
      // A leading dot would hide the file, and a name is never empty.
      {".hidden", "_.hidden"},
      {"", "_"},
      // A long name is cut between two characters.
      {std::string(199, 'x') + "\xc3\xa9" + "tail", std::string(199, 'x')},
  };
  for (const auto& [title, name] : cases) EXPECT_EQ(PdfPrinter::fileNameFor(title), name) << title;
}

class PdfFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-pdf-XXXXXX";
    root_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::set<std::string> filesIn(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
      names.insert(entry.path().filename());
    return names;
  }
  std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string root_;
};

TEST_F(PdfFiles, EachRunIsANewFileAndNoneIsReplaced) {
  const std::string directory = root_ + "/made/when/missing";
  PdfPrinter printer(directory, Paper::A4, "Merivane test");
  for (int run = 1; run <= 3; ++run) {
    printer.send("page " + std::to_string(run) + "\n\f\n");
    ASSERT_EQ(printer.endJob("Math 7 Mar 05,1994 reports"), 0);
  }
  EXPECT_EQ(filesIn(directory), (std::set<std::string>{"Math 7 Mar 05,1994 reports.pdf",
                                                       "Math 7 Mar 05,1994 reports (2).pdf",
                                                       "Math 7 Mar 05,1994 reports (3).pdf"}));
  const std::string first = read(directory + "/Math 7 Mar 05,1994 reports.pdf");
  EXPECT_EQ(first.substr(0, 5), "%PDF-");
  EXPECT_NE(first, read(directory + "/Math 7 Mar 05,1994 reports (2).pdf"));
  EXPECT_EQ(printer.endJob("nothing printed"), 0);
  EXPECT_EQ(filesIn(directory).size(), 3u);
}

// A directory that cannot be made is a printer fault, even for root, and
// leaves nothing behind; the run is kept and written once it can be, unless
// it was given up.
TEST_F(PdfFiles, AFaultKeepsTheRunForTheNextAttempt) {
  const std::string blocker = root_ + "/a file";
  std::ofstream(blocker) << "not a directory";
  PdfPrinter printer(blocker + "/reports", Paper::Letter, "Merivane test");
  printer.send("page\n\f\n");
  EXPECT_EQ(printer.endJob("Math 7 Mar 05,1994 reports"), errors::DEVICE_FAULT);
  EXPECT_EQ(filesIn(root_), std::set<std::string>{"a file"});
  fs::remove(blocker);
  EXPECT_EQ(printer.endJob("Math 7 Mar 05,1994 reports"), 0);
  EXPECT_EQ(filesIn(blocker + "/reports"), std::set<std::string>{"Math 7 Mar 05,1994 reports.pdf"});

  printer.send("given up\n\f\n");
  printer.abandonJob();
  EXPECT_EQ(printer.endJob("Math 7 Mar 05,1994 reports"), 0);
  EXPECT_EQ(filesIn(blocker + "/reports").size(), 1u);
}

TEST_F(PdfFiles, ARunTellsItsSheetsAndItsFile) {
  PdfPrinter printer(root_, Paper::A4, "Merivane test");
  printer.send("page 1\n\f\n" + std::string(70, '\n') + "a page of two sheets\n\f\n");
  ASSERT_EQ(printer.endJob("Math 7 Dec 21,2026 reports"), 0);
  const PrintedRun run = printer.lastRun();
  EXPECT_EQ(run.kind, PrintedRun::Kind::PdfFiles);
  EXPECT_EQ(run.pages, 3);
  EXPECT_EQ(run.files, 1);
  EXPECT_EQ(run.place, root_ + "/Math 7 Dec 21,2026 reports.pdf");
  printer.send("again\n\f\n");
  ASSERT_EQ(printer.endJob("Math 7 Dec 21,2026 reports"), 0);
  EXPECT_EQ(printer.lastRun().place, root_ + "/Math 7 Dec 21,2026 reports (2).pdf");
}

// Each student's pages are a file of their own, named with the student;
// a namesake gets the next free name. A printer with one file a run keeps
// the class's pages together.
TEST_F(PdfFiles, OneFilePerStudentWhenAsked) {
  for (bool perStudent : {true, false}) {
    const std::string directory = root_ + (perStudent ? "/each" : "/together");
    PdfPrinter printer(directory, Paper::A4, "Merivane test", perStudent);
    for (const char* student : {"Zo\xc3\xab M\xc3\xbcller", "Bo Li", "Bo Li"}) {
      printer.send(std::string("STUDENT :  ") + student + "\n\f\n");
      printer.endDocument(std::string("Math 7 Dec 21,2026 ") + student);
    }
    ASSERT_EQ(printer.endJob("Math 7 Dec 21,2026 reports"), 0);
    const PrintedRun run = printer.lastRun();
    EXPECT_EQ(run.pages, 3);
    if (perStudent) {
      EXPECT_EQ(filesIn(directory),
                (std::set<std::string>{"Math 7 Dec 21,2026 Zo\xc3\xab M\xc3\xbcller.pdf",
                                       "Math 7 Dec 21,2026 Bo Li.pdf",
                                       "Math 7 Dec 21,2026 Bo Li (2).pdf"}));
      EXPECT_EQ(run.files, 3);
      EXPECT_EQ(run.place, directory);
    } else {
      EXPECT_EQ(filesIn(directory), std::set<std::string>{"Math 7 Dec 21,2026 reports.pdf"});
      EXPECT_EQ(run.files, 1);
    }
  }
}

// A fault while the files are named leaves those named as they are; the
// next attempt names only the others, so no student is printed twice, and
// giving up drops what was not named.
TEST_F(PdfFiles, ARetryNamesOnlyTheFilesNotYetNamed) {
  // Every name the second student's file could have is taken.
  fs::create_directory(root_ + "/out");
  const std::string taken = root_ + "/out/Math Bo Li";
  std::ofstream(taken + ".pdf") << "taken";
  for (int number = 2; number <= 9999; ++number)
    std::ofstream(taken + " (" + std::to_string(number) + ").pdf") << "taken";
  PdfPrinter printer(root_ + "/out", Paper::A4, "Merivane test", true);
  for (const char* student : {"Amy", "Bo Li", "Cy"}) {
    printer.send(std::string("STUDENT :  ") + student + "\n\f\n");
    printer.endDocument(std::string("Math ") + student);
  }
  EXPECT_EQ(printer.endJob("Math reports"), errors::DEVICE_FAULT);
  EXPECT_TRUE(fs::exists(root_ + "/out/Math Amy.pdf"));
  EXPECT_FALSE(fs::exists(root_ + "/out/Math Cy.pdf"));
  // The files not yet named wait aside, held, so that a start beside this
  // one leaves them alone.
  std::vector<std::string> asides;
  for (const std::string& name : filesIn(root_ + "/out"))
    if (name.starts_with(".")) asides.push_back(name);
  ASSERT_EQ(asides.size(), 2u);
  for (const std::string& name : asides) {
    const int fd = open((root_ + "/out/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0) << name;
    close(fd);
  }
  removeAbandonedPdfFiles(root_ + "/out");
  EXPECT_EQ(filesIn(root_ + "/out").size(), 10002u);  // the two aside files among them
  fs::remove(taken + " (9999).pdf");
  ASSERT_EQ(printer.endJob("Math reports"), 0);
  EXPECT_EQ(filesIn(root_ + "/out").size(), 10001u);  // 9999 taken, Amy, Bo Li and Cy
  EXPECT_TRUE(fs::exists(taken + " (9999).pdf"));
  EXPECT_FALSE(fs::exists(root_ + "/out/Math Amy (2).pdf"));
  EXPECT_EQ(printer.lastRun().files, 3);

  // Given up at the naming: the one named stays and is told of; the aside
  // files go.
  for (const char* student : {"Dee", "Bo Li"}) {
    printer.send(std::string("STUDENT :  ") + student + "\n\f\n");
    printer.endDocument(std::string("Math ") + student);
  }
  EXPECT_EQ(printer.endJob("Math reports"), errors::DEVICE_FAULT);
  printer.abandonJob();
  EXPECT_TRUE(fs::exists(root_ + "/out/Math Dee.pdf"));
  EXPECT_EQ(filesIn(root_ + "/out").size(), 10002u);
  EXPECT_TRUE(printer.lastRun().givenUp);
  EXPECT_EQ(printer.lastRun().files, 1);
  EXPECT_EQ(printer.lastRun().place, root_ + "/out/Math Dee.pdf");
}

}  // namespace
}  // namespace mrv
