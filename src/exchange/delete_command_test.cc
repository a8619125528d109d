// `merivane delete`, through the real program: what it frees, the copy it
// makes first, and what it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/data_folder_lock.h"
#include "storage/file_names.h"
#include "testing/print_test_fixture.h"
#include "testing/program_run.h"
#include "testing/text_shape.h"

namespace mrv {
namespace {

// What a freed file holds, byte for byte: the quoted word, CR LF and the byte 0x1A. The tests
// compare whole files, so a freed file that lacked the closing byte would fail them.
const std::string FREE_FILE = "\"UNASSIGNED\"\r\n\x1a";

using Files = std::map<std::string, std::string>;

// Classes 1 and 3 with sets: class 1 sets 1 (complete) and 2 (incomplete),
// class 3 sets 1 and 5.
void putSchoolYear(const DataDirectory& data) {
  // Only the classes and sets put here are used as occupied ones. The refusals below rely on class
  // 2, and on set 3 of class 1, being free.
  data.put("class1", fileOf({"\"Math 7\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Al\""}));
  data.put("class3", fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Bo\""}));
  FixtureSet set;
  set.className = "Math 7";
  set.students = {{.name = "Al", .grades = {{"90"}}}};
  data.put("class1.R1", reportFileBytes(set));
  // The INC in front of the date is what makes this set incomplete. Set 1 was written just before
  // with the fixture's own date, which has no such mark.
  set.date = "INC Jan 9,1994";
  data.put("class1.R2", reportFileBytes(set));
  set.className = "Art";
  // The same FixtureSet is used again, so the INC date has to be replaced here, or both Art sets
  // would be incomplete as well.
  set.date = "Feb 1,1994";
  set.students = {{.name = "Bo", .grades = {{"70"}}}};
  data.put("class3.R1", reportFileBytes(set));
  data.put("class3.R5", reportFileBytes(set));
}

// The files outside the archive, by name. A deletion adds a copy under archive/, so whole
// snapshots taken before and after it would differ even when the right files were freed. A marker
// left behind is still in the map and makes a comparison fail.
Files dataFiles(const DataDirectory& data) {
  Files files;
  for (const auto& [name, bytes] : data.snapshot())
    if (!name.starts_with("archive")) files[name] = bytes;
  return files;
}

// The copy named at the end of the command's line, checked to hold every
// data file as it was.
std::string checkedCopy(const DataDirectory& data, const ProgramRun& run, const Files& before) {
  const std::string said = "; the files as they were before are in ";
  const size_t at = run.out.find(said);
  EXPECT_NE(at, std::string::npos) << run.out;
  // EXPECT_NE records the failure but goes on, so this return keeps npos out of the arithmetic
  // below.
  if (at == std::string::npos) return "";
  // The folder name runs to the end of the output; the last 1 taken off is the newline.
  const std::string copy = run.out.substr(at + said.size(), run.out.size() - at - said.size() - 1);
  EXPECT_TRUE(hasShape(copy, "archive/####-##-##_##.##.##")) << run.out;
  for (const auto& [name, bytes] : before) EXPECT_EQ(data.contents(copy + "/" + name), bytes) << name;
  return copy;
}

// The whole map is compared after changing one entry, which also proves that class 1 itself and
// its set 1 are untouched.
TEST(DeleteCommand, OneSetFreesItsFileAloneAfterACopyThatRestoreBringsBack) {
  DataDirectory data(MERIVANE_BINARY);
  putSchoolYear(data);
  const Files before = dataFiles(data);
  ProgramRun run = data.run({"delete", "--class", "1", "--set", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("deleted set 2 of class 1 (INC Jan 9,1994); ")) << run.out;
  const std::string copy = checkedCopy(data, run, before);
  Files expected = before;
  expected["class1.R2"] = FREE_FILE;
  EXPECT_EQ(dataFiles(data), expected);

  // The 8 characters cut off are "archive/", so restore gets the bare name of the copy here. The
  // class test below passes the name with its folder, and both forms have to work.
  ProgramRun back = data.run({"restore", copy.substr(8)});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(dataFiles(data), before);
}

TEST(DeleteCommand, AClassFreesItsFileAndItsEightReportFilesAfterACopy) {
  DataDirectory data(MERIVANE_BINARY);
  putSchoolYear(data);
  const Files before = dataFiles(data);
  ProgramRun run = data.run({"delete", "--class=3"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Class 3 has sets 1 and 5, so the count is 2: it tells the sets that were there, not the eight
  // files that are freed.
  EXPECT_TRUE(run.out.starts_with("deleted class 3 (Art) and its 2 report sets; ")) << run.out;
  const std::string copy = checkedCopy(data, run, before);
  Files expected = before;
  expected["class3"] = FREE_FILE;
  // The six slots that held no set are expected to read as free too, not only R1 and R5.
  for (int r = 1; r <= 8; ++r) expected[reportFileName(3, r)] = FREE_FILE;
  EXPECT_EQ(dataFiles(data), expected);
  EXPECT_FALSE(data.exists(DELETING_MARKER));

  ProgramRun back = data.run({"restore", copy});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(dataFiles(data), before);
}

TEST(DeleteCommand, RefusalsNameTheClassOrSetAndChangeNothing) {
  const std::string usage = "\nusage: merivane delete --class N [--set S]\n";
  // Status 2 goes with a command line that is wrong in itself, and its message ends with the
  // usage; status 1 goes with a proper request for something that is free.
  const struct Case {
    const char* why;
    std::vector<std::string> arguments;
    std::string err;
    int status;
  } cases[] = {
      {"a class out of range", {"--class", "6"},
       "merivane: there is no class 6: --class takes a number from 1 to 5" + usage, 2},
      {"a set out of range", {"--class", "1", "--set", "9"},
       "merivane: there is no set 9: --set takes a number from 1 to 8" + usage, 2},
      {"no class", {"--set", "1"}, "merivane: --class is missing" + usage, 2},
      {"a stray word", {"--class", "1", "now"}, "merivane: too many arguments" + usage, 2},
      {"a free class", {"--class", "2"}, "merivane: class 2 is free; nothing was deleted\n", 1},
      {"a free set", {"--class", "1", "--set", "3"},
       "merivane: set 3 of class 1 is free; nothing was deleted\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case gets a folder of its own, so a case that wrongly deletes something cannot upset
    // the next one.
    DataDirectory data(MERIVANE_BINARY);
    putSchoolYear(data);
    const auto before = data.snapshot();
    std::vector<std::string> arguments{"delete"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun run = data.run(arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(data.snapshot(), before);  // no archive either
  }
}

TEST(DeleteCommand, IsRefusedWhileTheScreensHoldTheLock) {
  DataDirectory data(MERIVANE_BINARY);
  putSchoolYear(data);
  // The lock is another process's, as the screens' would be.
  int ready[2], release[2];
  // The child reports on `ready` whether it has the lock. Nothing is ever written to `release`:
  // the child waits on it until the parent closes its end.
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t screens = fork();
  if (screens == 0) {
    // The child must drop its own copy of the writing end, or its read below would never see the
    // end of the pipe and waitpid would hang.
    close(release[1]);
    DataFolderLock lock;
    const bool took = lock.take(data.path() + "/data").empty();
    char byte = took ? 'y' : 'n';
    (void)!write(ready[1], &byte, 1);
    (void)!read(release[0], &byte, 1);
    // _exit leaves without the exit handlers and buffered output that the child inherited from the
    // test program.
    _exit(0);
  }
  char took = 0;
  // This read blocks until the child has tried for the lock, so the command cannot start too early
  // and find the folder free.
  ASSERT_EQ(read(ready[0], &took, 1), 1);
  ASSERT_EQ(took, 'y');
  const auto before = data.snapshot();
  ProgramRun run = data.run({"delete", "--class", "1"});
  // Closing the last writing end lets the child's read return, and waitpid then collects it. Both
  // come before the checks.
  close(release[1]);
  waitpid(screens, nullptr, 0);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("merivane is already running on ")) << run.err;
  EXPECT_EQ(data.snapshot(), before);
}

// A class deletion cut short: its marker names the files left to free. The
// next writing command frees exactly those and says so; until then check
// names the marker and export refuses.
TEST(DeleteCommand, ADeletionCutShortIsNamedByCheckRefusedByExportAndFinishedByAWriter) {
  DataDirectory data(MERIVANE_BINARY);
  putSchoolYear(data);
  // After the sentence, the marker lists one name a line. class3.R1 is not listed and must keep
  // its set, while the last two names are not files of class 3 and must be passed over.
  data.put(DELETING_MARKER,
           "merivane began deleting class 3 here and finishes it at its next start.\r\n"
           "class3.R5\r\nclass3\r\nmrv3.dat\r\n../class1\r\n");
  Files expected = dataFiles(data);
  // The marker was put before the files were read, so it is in the map; finishing the deletion has
  // to remove it.
  expected.erase(DELETING_MARKER);
  expected["class3.R5"] = FREE_FILE;
  expected["class3"] = FREE_FILE;

  ProgramRun check = data.run({"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("mrv3.deleting: deleting a class was cut short; the next start "
                           "finishes it\n"),
            std::string::npos)
      << check.out;
  ProgramRun exported = data.run({"export"});
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(exported.err,
            "merivane: deleting a class was cut short; start merivane once to finish it\n");

  // Sorting class 1 has nothing to do with class 3, which shows that the finishing comes from
  // starting a writing command. It also shows that check and export left the work undone.
  ProgramRun sort = data.run({"sort", "--class", "1"});
  ASSERT_EQ(sort.status, 0) << sort.err;
  EXPECT_TRUE(sort.out.starts_with(
      "Deleting class 3 was cut short last time; it is now finished.\n"))
      << sort.out;
  Files found = dataFiles(data);
  found.erase("class1");  // sorted
  expected.erase("class1");
  EXPECT_EQ(found, expected);  // the settings and class 1 are never taken from it
}

}  // namespace
}  // namespace mrv
