#include "storage/system_calls.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

namespace mrv {
namespace {

bool isOpenDescriptor(int fd) { return fcntl(fd, F_GETFD) != -1; }

// The descriptor is closed on every way out, once, and a moved one is
// closed by its new owner only.
TEST(FileDescriptor, ClosesWhatItOwnsOnce) {
  int raw = -1;
  {
    FileDescriptor fd = openFile("/dev/null", O_RDONLY);
    ASSERT_TRUE(fd);
    raw = fd.get();
    EXPECT_NE(fcntl(raw, F_GETFD) & FD_CLOEXEC, 0);
    FileDescriptor moved = std::move(fd);
    EXPECT_FALSE(fd);
    EXPECT_EQ(moved.get(), raw);
    EXPECT_TRUE(isOpenDescriptor(raw));
  }
  EXPECT_FALSE(isOpenDescriptor(raw));

  FileDescriptor closedEarly = openFile("/dev/null", O_RDONLY);
  raw = closedEarly.get();
  EXPECT_EQ(closedEarly.close(), 0);
  EXPECT_FALSE(isOpenDescriptor(raw));
  EXPECT_EQ(closedEarly.close(), 0);

  FileDescriptor given = openFile("/dev/null", O_RDONLY);
  raw = given.release();
  EXPECT_TRUE(isOpenDescriptor(raw));
  ::close(raw);

  errno = 0;
  EXPECT_FALSE(openFile("/no/such/folder/x", O_RDONLY));
  EXPECT_EQ(errno, ENOENT);
}

// More than a pipe holds at once goes out whole; a write nothing can take
// gives its errno.
TEST(WriteAll, WritesEverythingOrGivesTheErrno) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  FileDescriptor reader(ends[0]), writer(ends[1]);
  const std::string bytes(200000, 'x');
  std::string got;
  pid_t child = fork();
  if (child == 0) _exit(writeAll(ends[1], bytes));
  writer.close();
  char buffer[65536];
  for (ssize_t n; (n = read(reader.get(), buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<size_t>(n));
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(got, bytes);

  FileDescriptor full = openFile("/dev/full", O_WRONLY);
  if (full) {
    EXPECT_EQ(writeAll(full.get(), "x"), ENOSPC);
  }
  FileDescriptor readOnly = openFile("/dev/null", O_RDONLY);
  EXPECT_EQ(writeAll(readOnly.get(), "x"), EBADF);

  // What went out before the fault is told, so that it can be taken back.
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  FileDescriptor fullReader(ends[0]), fullWriter(ends[1]);
  const int room = fcntl(ends[1], F_GETPIPE_SZ);
  size_t written = 0;
  EXPECT_EQ(writeAll(fullWriter.get(), std::string(room + 10, 'y'), &written), EAGAIN);
  EXPECT_EQ(written, static_cast<size_t>(room));
}

TEST(PathParts, FolderNameAndWhereALinkLeads) {
  struct Case {
    std::string path, folder, name;
  } cases[] = {
      {"data/class1", "data", "class1"},
      {"class1", ".", "class1"},
      {"/class1", "/", "class1"},
      {"a/b/class1.R2", "a/b", "class1.R2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(folderOf(c.path), c.folder);
    EXPECT_EQ(namePart(c.path), c.name);
  }
  EXPECT_EQ(realPath("/no/such/place"), "");
  EXPECT_EQ(linkText("/"), "");
  const std::string link = "/tmp/merivane-link-text-" + std::to_string(getpid());
  ::unlink(link.c_str());
  const std::string far(300, 'x');  // longer than the first look takes
  ASSERT_EQ(::symlink(("/nowhere/" + far).c_str(), link.c_str()), 0);
  EXPECT_EQ(linkText(link), "/nowhere/" + far);
  ::unlink(link.c_str());
  EXPECT_EQ(realPath("/"), "/");
}

// Only names of the form the program makes are taken for files aside, so
// that clearing them never touches a file of the user's.
TEST(AsideFileNames, AreMadeAndToldApartByOneScheme) {
  EXPECT_EQ(asideFileTemplate("data/class1"), "data/.class1.merivane-XXXXXX");
  EXPECT_EQ(asideFileTemplate("class1"), ".class1.merivane-XXXXXX");
  struct Case {
    std::string entry, base;
    bool aside;
  } cases[] = {
      {".class1.merivane-a1B2c3", "", true},
      {".class1.merivane-a1B2c3", "class1", true},
      {".class1.merivane-a1B2c3", "class2", false},   // another file's
      {".class1.merivane-a1B2c3", "class", false},    // the base whole, not its start
      {".Math reports.merivane-Zz9y8X", "", true},
      {"class1.merivane-a1B2c3", "", false},          // no leading point
      {".class1.merivane-abc", "", false},            // too few letters
      {".class1.merivane-abcdefg", "", false},        // seven letters
      {".class1.merivane-ab_d.f", "", false},         // not letters or digits
      {".merivane-a1B2c3", "", false},                // no name at all
      {".class1.new", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry + " / " + c.base);
    EXPECT_EQ(isAsideFileName(c.entry, c.base), c.aside);
  }
}

}  // namespace
}  // namespace mrv
