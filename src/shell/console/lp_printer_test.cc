/*
 * Checks both printer ports on real files and processes. Text and argument building are tested as
 * plain calls; the job test runs a small shell script in place of lp, which writes its arguments
 * and standard input into a temporary directory to be read back. A file named refuse in that
 * directory makes the script fail, so one printer can be taken through a fault and a retry.
 */
#include "shell/console/lp_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/console/file_printer.h"
#include "storage/error_handler.h"

namespace mrv {
namespace {

TEST(LpPrinter, DropsTheLineEndAfterEachFormFeed) {
  EXPECT_EQ(LpPrinter::spoolText("a\n\f\nb\n\f\n"), "a\n\fb\n\f");
  EXPECT_EQ(LpPrinter::spoolText("a\fb"), "a\fb");
}

TEST(LpPrinter, ArgumentsNameTheQueueAndTheTitle) {
  EXPECT_EQ(LpPrinter("").arguments("Math 7 Jan 5,1994"),
            (std::vector<std::string>{"-t", "Math 7 Jan 5,1994", "-"}));
  EXPECT_EQ(LpPrinter("Office").arguments("T"),
            (std::vector<std::string>{"-d", "Office", "-t", "T", "-"}));
}

// A stand-in for lp that records its arguments and input, or fails.
class LpStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-lp-XXXXXX";
    directory_ = mkdtemp(pattern);
    script_ = directory_ + "/fake-lp";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is run. Its printf repeats the format for each argument, so the | marks show where a
    // title with spaces begins and ends.
    std::ofstream(script_) << "#!/bin/sh\n"
                           << "[ -f " << directory_ << "/refuse ] && exit 1\n"
                           << "printf '%s|' \"$@\" > " << directory_ << "/args\n"
                           << "cat > " << directory_ << "/job\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string read(const std::string& name) {
    std::ifstream in(directory_ + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string directory_, script_;
};

TEST_F(LpStandIn, OneRunIsOneJobAndAFailedJobIsKeptForTheRetry) {
  LpPrinter printer("Office", script_);
  printer.send("page 1\n\f\n");
  printer.send("page 2\n\f\n");
  std::ofstream(directory_ + "/refuse") << "";
  // The script exits before reading its input; whether the write fitted into the pipe or failed,
  // the exit status of 1 gives the fault.
  EXPECT_EQ(printer.endJob("Math Jan 5,1994"), errors::DEVICE_UNAVAILABLE);
  std::filesystem::remove(directory_ + "/refuse");
  EXPECT_EQ(printer.endJob("Math Jan 5,1994"), 0);
  EXPECT_EQ(read("job"), "page 1\n\fpage 2\n\f");
  EXPECT_EQ(read("args"), "-d|Office|-t|Math Jan 5,1994|-|");
  // With the old job file gone, one found below could come from the last endJob() alone.
  std::filesystem::remove(directory_ + "/job");
  EXPECT_EQ(printer.endJob("nothing printed"), 0);
  EXPECT_FALSE(std::filesystem::exists(directory_ + "/job"));
}

TEST(LpPrinter, AMissingCommandIsAPrinterFault) {
  LpPrinter printer("", "/nonexistent/lp");
  printer.send("x");
  EXPECT_EQ(printer.endJob("t"), errors::DEVICE_UNAVAILABLE);
}

TEST(FilePrinter, AppendsAndCreates) {
  std::string path = std::filesystem::temp_directory_path() / "merivane-printout-test.txt";
  // send() appends, so a file left by an earlier run would spoil the comparison.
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
