// `merivane restore` and `merivane archives`, through the real program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "testing/print_test_fixture.h"
#include "testing/program_run.h"
#include "testing/text_shape.h"

namespace mrv {
namespace {

// Relative to the data directory; it serves both as the place to put files and as a folder
// argument for the command.
const std::string OLD_ARCHIVE = "archive/2020-09-01 08.00.00";

// Data files of a school year: two classes and three report sets.
std::map<std::string, std::string> aSchoolYear() {
  // One set is changed step by step, so class3.R1 keeps the date given for class1.R2. Classes 2, 4
  // and 5 are not in the map and stay as the installation made them.
  std::map<std::string, std::string> files;
  files["class1"] = fileOf({"\"Math 7\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Al\""});
  files["class3"] = fileOf({"\"Art\",\"GRADES\",\"\",\"\",100,0,0,1", "\"Bo\""});
  FixtureSet set;
  set.className = "Math 7";
  set.students = {{.name = "Al", .grades = {{"90"}}}};
  files["class1.R1"] = reportFileBytes(set);
  set.date = "INC Jan 9,1994";
  files["class1.R2"] = reportFileBytes(set);
  set.className = "Art";
  set.students = {{.name = "Bo", .grades = {{"70"}}}};
  files["class3.R1"] = reportFileBytes(set);
  return files;
}

// An archive of that year beside a fresh installation.
void putOldArchive(const DataDirectory& data) {
  // The fresh files go in first to make the archive complete, then the school year replaces six of
  // them. Names under "archive" are skipped so that no archive is copied into another.
  for (const auto& [name, bytes] : data.snapshot())
    if (!name.starts_with("archive")) data.put(OLD_ARCHIVE + "/" + name, bytes);
  for (const auto& [name, bytes] : aSchoolYear()) data.put(OLD_ARCHIVE + "/" + name, bytes);
}

// Only the archive folder is dropped. A marker left in the data directory stays in the result and
// makes a comparison fail.
std::map<std::string, std::string> dataFilesOf(const std::map<std::string, std::string>& files) {
  std::map<std::string, std::string> data;
  for (const auto& [name, bytes] : files)
    if (!name.starts_with("archive")) data[name] = bytes;
  return data;
}

TEST(Restore, PutsAnArchiveBackByteForByteAfterArchivingTheCurrentFiles) {
  DataDirectory data(MERIVANE_BINARY);
  putOldArchive(data);
  const auto freshFiles = dataFilesOf(data.snapshot());
  data.put("mrv3.erasing", "an erasing cut short\r\n");

  // An older name, with its blank, typed as two words.
  ProgramRun run = data.run({"restore", "2020-09-01", "08.00.00"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string said = "restored 46 data files from 2020-09-01 08.00.00; the files they "
                          "replaced are in ";
  ASSERT_EQ(run.out.substr(0, said.size()), said) << run.out;
  const std::string made = run.out.substr(said.size(), run.out.size() - said.size() - 1);
  ASSERT_TRUE(hasShape(made, "archive/####-##-##_##.##.##") && run.out.back() == '\n') << run.out;
  auto restored = dataFilesOf(data.snapshot());
  std::map<std::string, std::string> expected = freshFiles;
  for (const auto& [name, bytes] : aSchoolYear()) expected[name] = bytes;
  expected.erase("mrv3.erasing");  // the restored files replace what it would erase
  EXPECT_EQ(restored, expected);
  for (const auto& [name, bytes] : freshFiles)
    EXPECT_EQ(data.contents(made + "/" + name), bytes) << name;

  ProgramRun list = data.run({"archives"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out, made.substr(8) + ": 0 report sets; no classes\n" +
                          "2020-09-01 08.00.00: 3 report sets; classes \"Math 7\", \"Art\"\n");
  // Without a name: the same list, and how to put one back.
  ProgramRun choose = data.run({"restore"});
  EXPECT_EQ(choose.status, 0);
  EXPECT_EQ(choose.out, list.out + "to put one back: merivane restore NAME, for example "
                                   "merivane restore " + made.substr(8) + "\n");

  // Back again, by the archive's folder: the files are what they were.
  ProgramRun back = data.run({"restore", made});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(dataFilesOf(data.snapshot()), freshFiles);
}

// A missing file is refused; a damaged one does not stand in the way.
TEST(Restore, AnIncompleteArchiveIsRefusedAndNothingChanges) {
  DataDirectory data(MERIVANE_BINARY);
  putOldArchive(data);
  data.put(OLD_ARCHIVE + "/class3", fileOf({"\"Art\",\"GRADES\",\"\",\"\",x,0,0,1", "\"Bo\""}));
  std::filesystem::remove(data.path() + "/data/" + OLD_ARCHIVE + "/class5.R8");
  const auto before = data.snapshot();
  ProgramRun run = data.run({"restore", OLD_ARCHIVE});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "merivane: not restoring " + OLD_ARCHIVE +
                         ", nothing was changed: class5.R8: missing\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(data.snapshot(), before);  // no new archive either

  ProgramRun list = data.run({"archives"});
  EXPECT_EQ(list.out, "2020-09-01 08.00.00: 3 report sets; classes \"Math 7\"; damaged: class3; "
                      "missing: class5.R8\n");
}

// The archive kept a damaged or oversize file as it was, so that an
// erasing could go on; a restore puts it back the same way and says so.
TEST(Restore, ADamagedOrOversizeFileGoesBackByteForByteAndIsNamed) {
  DataDirectory data(MERIVANE_BINARY);
  putOldArchive(data);
  const std::string damaged = fileOf({"\"Art\",\"GRADES\",\"\",\"\",x,0,0,1", "\"Bo\""});
  const std::string oversize(300 * 1024, 'x');
  data.put(OLD_ARCHIVE + "/class3", damaged);
  data.put(OLD_ARCHIVE + "/class1.R2", oversize);
  ProgramRun run = data.run({"restore", OLD_ARCHIVE});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.ends_with("\ndamaged, put back as it was archived: class3 (item 5: not a "
                                "number)\ndamaged, put back as it was archived: class1.R2 "
                                "(damaged)\n"))
      << run.out;
  EXPECT_EQ(data.contents("class3"), damaged);
  EXPECT_EQ(data.contents("class1.R2"), oversize);
  EXPECT_FALSE(data.exists("mrv3.restoring"));
}

// Every place a file goes back to is looked at first: one that cannot be
// written is named with all the others like it, and nothing is changed.
TEST(Restore, APlaceThatCannotBeWrittenRefusesTheWholeRestore) {
  DataDirectory data(MERIVANE_BINARY);
  putOldArchive(data);
  const std::string folder = data.path() + "/data/";
  std::filesystem::remove(folder + "class3.R4");
  std::filesystem::create_symlink("/nowhere/x", folder + "class3.R4");
  std::filesystem::remove(folder + "class2.R1");
  ASSERT_EQ(mkfifo((folder + "class2.R1").c_str(), 0644), 0);
  std::filesystem::remove(folder + "class5");
  std::filesystem::create_directory(folder + "class5");
  const auto before = data.snapshot();
  ProgramRun run = data.run({"restore", OLD_ARCHIVE});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "merivane: not restoring " + OLD_ARCHIVE +
                         ", nothing was changed: these data files cannot be replaced: "
                         "class2.R1 (a FIFO), class3.R4 (a link that leads nowhere), "
                         "class5 (a folder)\n");
  EXPECT_EQ(data.snapshot(), before);
  EXPECT_FALSE(data.exists("mrv3.restoring"));
}

// Files the archive says it left out become free; a file missing without a
// word still makes the archive incomplete.
TEST(Restore, FilesTheArchiveLeftOutAreMadeFree) {
  DataDirectory data(MERIVANE_BINARY);
  putOldArchive(data);
  std::filesystem::remove(data.path() + "/data/" + OLD_ARCHIVE + "/class5.R8");
  std::filesystem::remove(data.path() + "/data/" + OLD_ARCHIVE + "/class4");
  // Only class5.R8 is listed at first, so class4 alone must cause the refusal.
  data.put(OLD_ARCHIVE + "/left-out.txt", "class5.R8\n");
  ProgramRun incomplete = data.run({"restore", OLD_ARCHIVE});
  EXPECT_EQ(incomplete.status, 1);
  EXPECT_EQ(incomplete.err, "merivane: not restoring " + OLD_ARCHIVE +
                                ", nothing was changed: class4: missing\n");

  data.put(OLD_ARCHIVE + "/left-out.txt", "class4\nclass5.R8\n");
  EXPECT_EQ(data.run({"archives"}).out,
            "2020-09-01 08.00.00: 3 report sets; classes \"Math 7\", \"Art\"; left out: "
            "class4, class5.R8\n");
  // Both files are put in use beforehand; otherwise a restore that merely left them alone would
  // pass the checks for free files.
  data.put("class4", fileOf({"\"Now\",\"GRADES\",\"\",\"\",100,0,0,0"}));
  data.put("class5.R8", fileOf({"\"Jan 5,1994\""}));
  ProgramRun run = data.run({"restore", OLD_ARCHIVE});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(data.contents("class4"), fileOf({"\"UNASSIGNED\""}));
  EXPECT_EQ(data.contents("class5.R8"), fileOf({"\"UNASSIGNED\""}));
  // A file the archive does hold is still restored from it, not made free.
  EXPECT_EQ(data.contents("class1"), aSchoolYear()["class1"]);
  EXPECT_FALSE(data.exists("mrv3.restoring"));
}

// A restore cut short after its marker: the next command that writes puts
// the rest of the archive back first, whatever else was cut short.
TEST(Restore, ACommandThatWritesFinishesARestoreCutShortAndClearsDebris) {
  DataDirectory data(MERIVANE_BINARY);
  putOldArchive(data);
  // The marker holds the full path of the archive, as a restore writes it.
  data.put("mrv3.restoring", data.path() + "/data/" + OLD_ARCHIVE);
  data.put("class1", aSchoolYear()["class1"]);  // the first copy was made
  // With both markers present, finishing the erasing instead would free the classes that the
  // archive brings back.
  data.put("mrv3.erasing", "cut short\r\n");
  // Two kinds of debris: an archive that was never completed, and a single file whose saving was
  // cut short.
  data.put("archive/.2026-01-01 00.00.00.part/class1", "half a copy");
  data.put(".class2.merivane-AbC123", "half a save");
  data.put("list.csv", "name\nAl\n");
  ProgramRun run = data.run({"import", "list.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The order of the lines shows that the restore came before the import. The school year fills
  // classes 1 and 3, so the import goes to class 2 and touches none of the files compared below.
  EXPECT_EQ(run.out,
            "Restoring 2020-09-01 08.00.00 was cut short last time; it is now finished.\n"
            "class 2: list, 1 student\n");
  auto files = dataFilesOf(data.snapshot());
  for (const auto& [name, bytes] : aSchoolYear()) EXPECT_EQ(files[name], bytes) << name;
  EXPECT_FALSE(data.exists("mrv3.restoring"));
  EXPECT_FALSE(data.exists("mrv3.erasing"));  // the restore wins
  EXPECT_FALSE(data.exists(".class2.merivane-AbC123"));
  EXPECT_FALSE(data.exists("archive/.2026-01-01 00.00.00.part"));

  // An archive that is gone cannot be finished from: said, and nothing done.
  data.put("mrv3.restoring", data.path() + "/gone");
  // The marker is part of this snapshot, so the failed command must leave it in place along with
  // the data files.
  const auto before = data.snapshot();
  ProgramRun stuck = data.run({"import", "list.csv"});
  EXPECT_EQ(stuck.status, 1);
  EXPECT_EQ(stuck.err, "merivane: a restore from " + data.path() +
                           "/gone was cut short and cannot be finished: the archive is gone; "
                           "remove mrv3.restoring to keep the data files as they are\n");
  EXPECT_EQ(data.snapshot(), before);
}

// Finishing a step from a marker that is no plain file would skip it in
// silence: the start and every writing command stop instead, naming it
// and what to do, and no data file changes.
TEST(Restore, AMarkerThatIsNoPlainFileStopsTheStartAndTheWritersAndIsNamed) {
  for (const std::string marker : {"mrv3.erasing", "mrv3.restoring"}) {
    DataDirectory data(MERIVANE_BINARY);
    putOldArchive(data);
    const std::string path = data.path() + "/data/" + marker;
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    data.put("list.csv", "name\nAl\n");
    const auto before = data.snapshot();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"import", "list.csv"}, {"restore", OLD_ARCHIVE},
          {"sort", "--class", "1"}, {"export"}}) {
      ProgramRun run = data.run(arguments);
      const std::string what = marker + " " + (arguments.empty() ? "start" : arguments[0]);
      EXPECT_EQ(run.status, 1) << what;
      EXPECT_EQ(run.err, "merivane: " + path + " is a FIFO, not the plain file that marks a "
                         "step cut short; move it away or remove it, then start again\n")
          << what;
    }
    EXPECT_EQ(data.snapshot(), before) << marker;
  }
}

TEST(Restore, UsageAndUnknownArchives) {
  DataDirectory data(MERIVANE_BINARY);
  EXPECT_EQ(data.run({"restore", "a", "b", "c"}).status, 2);
  ProgramRun unknown = data.run({"restore", "2001-01-01 00.00.00"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "merivane: there is no archive 2001-01-01 00.00.00\n");
  ProgramRun none = data.run({"archives"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "merivane: there are no archives yet\n");
  ProgramRun nothingToChoose = data.run({"restore"});
  EXPECT_EQ(nothingToChoose.status, 0);
  EXPECT_EQ(nothingToChoose.err, "merivane: there are no archives yet\n");
}

}  // namespace
}  // namespace mrv
