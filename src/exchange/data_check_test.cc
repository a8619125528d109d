// `merivane check`, through the real program.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/print_test_fixture.h"
#include "testing/program_run.h"

namespace mrv {
namespace {

// Also a free class whose report file holds a set, which the next class
// made in that slot would inherit.
TEST(Check, NamesEachDamagedOrMissingFileWithTheItemAndChangesNothing) {
  DataDirectory data(MERIVANE_BINARY);
  // A count of 40 students, item 8 of the class file.
  data.put("class3", fileOf({"\"Math\",\"GRADES\",\"\",\"\",100,0,0", "40", "\"Al\""}));
  // Names run out before the count.
  data.put("class4", fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0", "2", "\"Al\""}));
  std::filesystem::remove(data.path() + "/data/class2.R5");
  std::filesystem::remove(data.path() + "/data/class5.R1");
  // A directory under the file's name counts as damaged, not as missing.
  std::filesystem::create_directory(data.path() + "/data/class5.R1");
  // A link that leads nowhere is damaged, not missing.
  std::filesystem::remove(data.path() + "/data/class5.R2");
  std::filesystem::create_symlink("/nowhere/x", data.path() + "/data/class5.R2");
  FixtureSet set;
  set.students = {{.name = "Al"}};
  data.put("class1.R1", reportFileBytes(set));
  const auto before = data.snapshot();
  ProgramRun run = data.run({"check"});
  EXPECT_EQ(run.status, 1);
  // class4 ends at item 10 because its first line holds items 1 to 7, the count 2 is item 8 and
  // "Al" is item 9, so the second name is absent. Class files come before report files, and the
  // free class comes last, since it is looked for after the pass over the files.
  EXPECT_EQ(run.out,
            "class3: item 8: a count from 0 to 36 was expected\n"
            "class4: item 10: the file ends before this item\n"
            "class2.R5: missing\n"
            "class5.R1: not a plain file\n"
            "class5.R2: not a plain file\n"
            "class 1 is free, but class1.R1 holds a set\n");
  // The five are class3, class4, class2.R5, class5.R1 and class5.R2; class1.R1 reads, so it is not
  // counted.
  EXPECT_EQ(run.err, "merivane: 5 of the 46 data files cannot be read\n");
  EXPECT_EQ(data.snapshot(), before);
}

TEST(Check, NamesAStepCutShortAndAFreeClassThatHoldsSetsAndStillReadsEveryFile) {
  DataDirectory data(MERIVANE_BINARY);
  FixtureSet set;
  set.students = {{.name = "Al"}};
  data.put("class2.R2", reportFileBytes(set));
  // The same set with a date that begins with INC must count as held too, as any state but
  // Unassigned does.
  set.date = "INC Jan 9,1994";
  data.put("class2.R8", reportFileBytes(set));
  // Here the count follows a comma instead of a line end, and it is item 8 all the same.
  data.put("class4", fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0,40"}));
  data.put("mrv3.erasing", "cut short\r\n");
  data.put("mrv3.restoring", "/somewhere/archive/2020-09-01 08.00.00");
  const auto before = data.snapshot();
  ProgramRun run = data.run({"check"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "mrv3.erasing: erasing all classes and reports was cut short; the next start "
            "finishes it\n"
            "mrv3.restoring: a restore was cut short; the next start finishes it\n"
            "class4: item 8: a count from 0 to 36 was expected\n"
            "class 2 is free, but class2.R2 holds a set\n"
            "class 2 is free, but class2.R8 holds a set\n");
  // The two markers and the two sets of the free class 2 are problems of the other kind, so only
  // class4 is counted here.
  EXPECT_EQ(run.err, "merivane: 1 of the 46 data files cannot be read\n");
  EXPECT_EQ(data.snapshot(), before);

  // A count of 0 lies in the range 0 to 36, so class4 now reads.
  data.put("class4", fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0,0"}));
  std::filesystem::remove(data.path() + "/data/mrv3.erasing");
  std::filesystem::remove(data.path() + "/data/mrv3.restoring");
  // With a title in class2 its two sets belong to a class and are no longer a problem, though the
  // report files are unchanged.
  data.put("class2", fileOf({"\"Math\",\"GRADES\",\"\",\"\",100,0,0,0"}));
  ProgramRun fitting = data.run({"check"});
  EXPECT_EQ(fitting.status, 0) << fitting.out;
}

TEST(Check, AWholeInstallationReads) {
  DataDirectory data(MERIVANE_BINARY);
  ProgramRun run = data.run({"check"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "all 46 data files read\n");
  EXPECT_EQ(run.err, "");
  // check takes no further words, so one more is a usage error.
  EXPECT_EQ(data.run({"check", "now"}).status, 2);
}

}  // namespace
}  // namespace mrv
