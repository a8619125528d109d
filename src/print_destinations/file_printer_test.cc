#include "print_destinations/file_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "storage/error_handler.h"
#include "testing/file_size_limit.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;

class FilePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/merivane-printer-XXXXXX";
    directory_ = mkdtemp(pattern);
    path_ = directory_ + "/printout.txt";
  }
  void TearDown() override { fs::remove_all(directory_); }
  std::string printed() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Whether this process holds the destination open.
  bool heldOpen() const {
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      if (fs::read_symlink(fd.path(), error) == path_) return true;
    }
    return false;
  }
  std::string directory_;
  std::string path_;
};

// One open per print run, and still each piece is in the file before the
// program goes on.
TEST_F(FilePrinterTest, APrintRunOpensTheFileOnceAndEachPieceIsInItAtOnce) {
  std::ofstream(path_) << "earlier\n";
  FilePrinter printer(path_);
  ASSERT_EQ(printer.send("one "), 0);
  EXPECT_EQ(printed(), "earlier\none ");
  EXPECT_TRUE(heldOpen());
  ASSERT_EQ(printer.send("two\n"), 0);
  EXPECT_EQ(printed(), "earlier\none two\n");
  ASSERT_EQ(printer.endJob("Math Jan 5,1994"), 0);
  EXPECT_FALSE(heldOpen());
  ASSERT_EQ(printer.send("\f"), 0);
  EXPECT_EQ(printed(), "earlier\none two\n\f");
}

TEST_F(FilePrinterTest, APieceThatWentOutInPartIsTakenBackSoTheRetryDoesNotDoubleIt) {
  FilePrinter printer(path_);
  ASSERT_EQ(printer.send("abc"), 0);
  {
    FileSizeLimit limit(5);  // "de" goes out, then the disk is full
    EXPECT_EQ(printer.send("defgh"), errors::DEVICE_FAULT);
    EXPECT_EQ(printed(), "abc");
  }
  ASSERT_EQ(printer.send("defgh"), 0);
  EXPECT_EQ(printed(), "abcdefgh");
}

// A FIFO with no reader would block the open for ever; it is a printer
// fault instead, tried again after a key. A reader that comes takes every
// byte of a piece larger than the pipe holds, as a printer device that is
// busy for a while must; one that goes away is a fault again, not the end
// of the program.
TEST_F(FilePrinterTest, AFifoWithoutAReaderIsAFaultAndWithOneTakesEveryByte) {
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  FilePrinter printer(path_);
  EXPECT_EQ(printer.send("page"), errors::DEVICE_UNAVAILABLE);

  const std::string page(256 * 1024, 'x');
  int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
  std::string received;
  std::thread drain([&] {
    char buffer[4096];
    // Until the printer opens its end, a read finds no writer and returns 0.
    for (int idle = 0; received.size() < page.size() && idle < 10000;) {
      ssize_t n = read(reader, buffer, sizeof buffer);
      if (n < 0) break;
      if (n == 0) ++idle;
      received.append(buffer, static_cast<size_t>(n));
      usleep(200);
    }
  });
  EXPECT_EQ(printer.send(page), 0);
  drain.join();
  EXPECT_EQ(received.size(), page.size());

  close(reader);
  EXPECT_EQ(printer.send("more"), errors::DEVICE_FAULT);
  EXPECT_EQ(printer.send("more"), errors::DEVICE_UNAVAILABLE);

  FilePrinter device("/dev/null");  // a character device takes the pages as a file does
  EXPECT_EQ(device.send(page), 0);
  EXPECT_EQ(device.endJob("Math"), 0);
}

// Pages are the form feeds of the run; the line end after the last one
// starts no page. The file is named with its folder unless it is in the
// current folder.
TEST_F(FilePrinterTest, ARunTellsItsPagesAndTheFile) {
  FilePrinter printer(path_);
  for (const char* piece : {"page 1\n", "\f", "\n", "page 2\n", "\f", "\n"})
    ASSERT_EQ(printer.send(piece), 0);
  ASSERT_EQ(printer.endJob("Math"), 0);
  PrintedRun run = printer.lastRun();
  EXPECT_EQ(run.kind, PrintedRun::Kind::AppendedFile);
  EXPECT_EQ(run.pages, 2);
  EXPECT_FALSE(run.partPage);
  EXPECT_FALSE(run.givenUp);
  EXPECT_EQ(run.place, path_);

  // The next run counts afresh, and a run that sent nothing put out nothing.
  ASSERT_EQ(printer.send("one\n\f\n"), 0);
  ASSERT_EQ(printer.endJob("Math"), 0);
  EXPECT_EQ(printer.lastRun().pages, 1);
  ASSERT_EQ(printer.endJob("Math"), 0);
  EXPECT_EQ(printer.lastRun().kind, PrintedRun::Kind::Nothing);

  const fs::path before = fs::current_path();
  fs::current_path(directory_);
  FilePrinter here("printout.txt"), spelledOut(path_);
  for (FilePrinter* p : {&here, &spelledOut}) {
    ASSERT_EQ(p->send("x\f\n"), 0);
    ASSERT_EQ(p->endJob("Math"), 0);
    EXPECT_EQ(p->lastRun().place, "printout.txt");
  }
  fs::current_path(before);
}

// What went out before the fault stays in the file, and the run given up
// says so: the pages, and whether part of one followed them.
TEST_F(FilePrinterTest, ARunGivenUpTellsWhatHadGoneOut) {
  FilePrinter printer(path_);
  ASSERT_EQ(printer.send("page 1\n\f\nhalf of page 2\n"), 0);
  {
    FileSizeLimit limit(30);
    EXPECT_NE(printer.send(std::string(40, 'x')), 0);
  }
  printer.abandonJob();
  const PrintedRun run = printer.lastRun();
  EXPECT_TRUE(run.givenUp);
  EXPECT_EQ(run.kind, PrintedRun::Kind::AppendedFile);
  EXPECT_EQ(run.pages, 1);
  EXPECT_TRUE(run.partPage);

  FilePrinter untouched(directory_ + "/other.txt");
  untouched.abandonJob();
  EXPECT_TRUE(untouched.lastRun().givenUp);
  EXPECT_EQ(untouched.lastRun().kind, PrintedRun::Kind::Nothing);
}

}  // namespace
}  // namespace mrv
