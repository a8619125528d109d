#include "print_destinations/module/lp_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "print_destinations/file_printer.h"
#include "storage/error_handler.h"

namespace mrv {
namespace {

// Without a scheduler, or with one that has no such queue, the job is
// refused with the print system's words and kept for the next attempt.
TEST(LpPrinter, ARefusedJobGivesTheReasonAndIsKept) {
  LpPrinter printer("merivane-no-such-queue", Paper::A4, "Merivane test");
  printer.send("page 1\n\f\n");
  EXPECT_EQ(printer.endJob("Math 7 Jan 5,1994 reports"), errors::DEVICE_UNAVAILABLE);
  EXPECT_FALSE(printer.faultReason().empty());
  EXPECT_EQ(printer.endJob("Math 7 Jan 5,1994 reports"), errors::DEVICE_UNAVAILABLE);
  printer.abandonJob();
  EXPECT_EQ(printer.endJob("nothing to send"), 0);
}

TEST(FilePrinter, AppendsAndCreates) {
  std::string path = std::filesystem::temp_directory_path() / "merivane-printout-test.txt";
  std::filesystem::remove(path);
  FilePrinter printer(path);
  EXPECT_EQ(printer.send("a\n"), 0);
  EXPECT_EQ(FilePrinter(path).send("b\n"), 0);
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "a\nb\n");
  std::filesystem::remove(path);
  EXPECT_NE(FilePrinter("/nonexistent/dir/out.txt").send("x"), 0);
}

}  // namespace
}  // namespace mrv
