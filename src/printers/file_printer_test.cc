#include "printers/file_printer.h"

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

}  // namespace
}  // namespace mrv
