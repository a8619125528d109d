#include "print_destinations/pdf_run_record.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

class PdfRunRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-naming-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directory(root_ / "pdfs");
    fs::create_directory(root_ / "data");
  }
  void TearDown() override { fs::remove_all(root_); }
  void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string record() const { return (root_ / "data" / PDF_RUN_RECORD).string(); }
  fs::path root_;
};

// As a kill between the second and the third naming leaves it: two files
// named, the rest aside, the record in the data folder. The next start
// names the rest, beside a file of the same name that was there before.
TEST_F(PdfRunRecordTest, ARunCutShortBetweenTwoNamingsIsNamedToTheEnd) {
  const fs::path pdfs = root_ / "pdfs";
  const std::vector<RecordedPdf> run = {{".Al.merivane-aaaaaa", "Al"},
                                        {".Bo.merivane-bbbbbb", "Bo"},
                                        {".Cy.merivane-cccccc", "Cy"},
                                        {".Di.merivane-dddddd", "Di"}};
  ASSERT_EQ(writePdfRunRecord(record(), pdfs.string(), run), 0);
  put(pdfs / "Al.pdf", "page Al");
  put(pdfs / "Bo.pdf", "page Bo");
  put(pdfs / ".Cy.merivane-cccccc", "page Cy");
  put(pdfs / ".Di.merivane-dddddd", "page Di");
  put(pdfs / "Di.pdf", "an older Di");
  EXPECT_EQ(finishRecordedPdfRun(record()), PDF_NAMING_FINISHED_NOTICE);
  EXPECT_EQ(namesIn(pdfs), (std::vector<std::string>{"Al.pdf", "Bo.pdf", "Cy.pdf", "Di (2).pdf",
                                                     "Di.pdf"}));
  std::ifstream cy(pdfs / "Cy.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cy), {}), "page Cy");
  EXPECT_EQ(namesIn(root_ / "data"), std::vector<std::string>{});
  // Nothing more to do, and nothing said.
  EXPECT_EQ(finishRecordedPdfRun(record()), "");
}

// The record is outside text: it renames nothing but aside files, and
// only within their folder; a run all named already is not told of.
TEST_F(PdfRunRecordTest, RenamesOnlyAsideFilesWithinTheirFolder) {
  const fs::path pdfs = root_ / "pdfs";
  put(pdfs / "keep.txt", "mine");
  put(pdfs / ".x.merivane-xxxxxx", "aside");
  ASSERT_EQ(writePdfRunRecord(record(), pdfs.string(),
                              {{"keep.txt", "taken"}, {".x.merivane-xxxxxx", "../escaped"}}),
            0);
  EXPECT_EQ(finishRecordedPdfRun(record()), "");
  EXPECT_EQ(namesIn(pdfs), (std::vector<std::string>{".x.merivane-xxxxxx", "keep.txt"}));
  EXPECT_EQ(namesIn(root_), (std::vector<std::string>{"data", "pdfs"}));
  EXPECT_FALSE(fs::exists(record()));
}

}  // namespace
}  // namespace mrv
