#include "printers/pdf_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "printers/pdf_document.h"
#include "printers/printed_sheets.h"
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

}  // namespace
}  // namespace mrv
