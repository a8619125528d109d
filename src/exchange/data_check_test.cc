// `merivane check`, through the real program.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/print_test_fixture.h"
#include "testing/program_run.h"

namespace mrv {
namespace {

TEST(Check, NamesEachDamagedOrMissingFileWithTheItemAndChangesNothing) {
  DataDirectory data(MERIVANE_BINARY);
  // A count of 40 students, item 8 of the class file.
  data.put("class3", fileOf({"\"Math\",\"GRADES\",\"\",\"\",100,0,0", "40", "\"Al\""}));
  // Names run out before the count.
  data.put("class4", fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0", "2", "\"Al\""}));
  std::filesystem::remove(data.path() + "/data/class2.R5");
  std::filesystem::remove(data.path() + "/data/class5.R1");
  std::filesystem::create_directory(data.path() + "/data/class5.R1");
  FixtureSet set;
  set.students = {{.name = "Al"}};
  data.put("class1.R1", reportFileBytes(set));
  const auto before = data.snapshot();
  ProgramRun run = data.run({"check"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "class3: item 8: a count from 0 to 36 was expected\n"
            "class4: item 10: the file ends before this item\n"
            "class2.R5: missing\n"
            "class5.R1: not a plain file\n");
  EXPECT_EQ(run.err, "merivane: 4 of the 46 data files cannot be read\n");
  EXPECT_EQ(data.snapshot(), before);
}

TEST(Check, AWholeInstallationReads) {
  DataDirectory data(MERIVANE_BINARY);
  ProgramRun run = data.run({"check"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "all 46 data files read\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(data.run({"check", "now"}).status, 2);
}

}  // namespace
}  // namespace mrv
