#include "deletion/delete_all_data.h"

#include <gtest/gtest.h>

#include "deletion/erasing.h"
#include "storage/file_names.h"
#include "testing/test_rig.h"
#include "testing/text_shape.h"

namespace mrv {
namespace {

// A file that holds a free slot: the quoted marker, a CR LF and the end-of-file byte 0x1a.
const std::string FREE_MARKER_FILE = "\"UNASSIGNED\"\r\n\x1a";

std::string settingsOfNoSchool() {
  std::vector<std::string> lines{"\"\",\"\",\"\",\"\",\"\",\"\",\"\""};
  for (int i = 1; i <= 28; ++i) lines.push_back("\"\"");
  return fileOf(lines);
}

// Leaves 45 names: 5 class files and 5 x 8 report files. The settings come first in the list and
// must survive the erasing.
std::vector<std::string> classAndReportFiles() {
  std::vector<std::string> names = dataFileNames();
  names.erase(names.begin());  // the settings file
  return names;
}

// An installation in use: a class and a report set hold data.
struct InUseRig : TestRig {
  InUseRig() {
    disk.put("class2", fileOf({"\"Science\",3"}));
    disk.put("class2.R1", fileOf({"\"Jan 3,1994\""}));
    // Kept so that a test can show the settings are byte for byte the same afterwards.
    settingsBefore = file("mrv3.dat");
  }
  std::string settingsBefore;
};

TEST(DeleteAllData, Warning) {
  InUseRig rig;
  rig.run(ScreenId::DeleteAllData);
  EXPECT_EQ(rig.row(10), std::string(9, ' ') + "WARNING" + std::string(64, ' '));
  // 28 is light red with the blink value added.
  EXPECT_EQ(rig.colourAt(10, 10), 28);
  EXPECT_EQ(rig.colourAt(10, 16), 28);
  EXPECT_EQ(rig.text(12, 10, 65),
            "If you continue, all previous classes and reports will be erased.");
  EXPECT_EQ(rig.colourAt(12, 10), 15);
  EXPECT_EQ(rig.text(14, 10, 51), "Hit Y if you wish to continue, or N to cancel.     ");
  EXPECT_EQ(rig.colourAt(14, 10), 15);
  EXPECT_EQ(rig.row(18), std::string(9, ' ') +
                             "A copy of every file is kept in archive/ before anything is erased." +
                             std::string(4, ' '));
  EXPECT_EQ(rig.colourAt(18, 10), 15);
  EXPECT_EQ(rig.row(1), std::string(80, ' '));  // no header lines
  const ScreenBuffer& shown = rig.terminal.lastShown();
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 14);
  EXPECT_EQ(shown.cursorColumn, 60);
}

TEST(DeleteAllData, OnlyYAndNAreTakenAndNChangesNothing) {
  for (Key no : {Key("n"), Key("N")}) {
    InUseRig rig;
    // Seven keys that are neither Y nor N, so seven beeps are expected below.
    for (Key key : {Key("a"), Key("x"), keys::ESCAPE, keys::ENTER, keys::SPACE, Key("1"),
                    keys::F1})
      rig.press(key);
    rig.press(no);
    // Taken after the rig is set up, so only writes made by the screen would show as a difference.
    int writesBefore = rig.disk.writes;
    rig.run(ScreenId::DeleteAllData);
    EXPECT_EQ(rig.beeps(), 7);
    EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
    EXPECT_EQ(rig.disk.writes, writesBefore);
    EXPECT_EQ(rig.file("class2"), fileOf({"\"Science\",3"}));
    EXPECT_TRUE(rig.disk.folders("archive").empty());
  }
}

TEST(DeleteAllData, EraseShowsItsProgressAndLeavesOnlyFreeMarkers) {
  for (Key yes : {Key("y"), Key("Y")}) {
    InUseRig rig;
    rig.press(yes);
    int writesBefore = rig.disk.writes;
    // The screen on its own, so that its last state can be seen.
    EXPECT_EQ(DeleteAllDataScreen(rig.program), ScreenId::MainMenu);
    EXPECT_EQ(rig.text(14, 60, 2), "Y ");
    EXPECT_EQ(rig.text(16, 30, 27), "Deleting Data. Please Wait.");
    EXPECT_EQ(rig.colourAt(16, 30), 28);
    EXPECT_EQ(rig.row(20), std::string(29, ' ') + " Class:  5 " + std::string(40, ' '));
    EXPECT_EQ(rig.row(21), std::string(29, ' ') + "Report:  8 " + std::string(40, ' '));
    EXPECT_EQ(rig.colourAt(20, 30), 7);
    EXPECT_EQ(rig.colourAt(21, 38), 7);
    // The user sees the erasing go on, not only the warning.
    const ScreenBuffer& shown = rig.terminal.lastShown();
    EXPECT_EQ(shown.textAt(16, 30, 27), "Deleting Data. Please Wait.");
    EXPECT_EQ(shown.textAt(20, 30, 11), " Class:  5 ");
    EXPECT_EQ(shown.textAt(21, 30, 11), "Report:  8 ");
    // The archive's 46 copies, the marker, the 45 free markers.
    EXPECT_EQ(rig.disk.writes, writesBefore + 46 + 1 + 45);
    for (const std::string& name : classAndReportFiles())
      EXPECT_EQ(rig.file(name), FREE_MARKER_FILE) << name;
    EXPECT_EQ(rig.file("mrv3.dat"), rig.settingsBefore);
    EXPECT_FALSE(rig.disk.exists(ERASING_MARKER));
  }
}

TEST(DeleteAllData, TheMainMenuNamesTheCopyUntilTheNextKey) {
  InUseRig rig;
  rig.type("y");
  rig.run(ScreenId::DeleteAllData);
  const std::string archive = rig.disk.folders("archive").at(0);
  // The text is spelled out here and compared with the helper's result, so a change of wording in
  // the helper shows up.
  const std::string notice = "A copy is in archive/" + archive + "; merivane restore brings it back";
  EXPECT_EQ(notice, archiveMadeNotice(archive));
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  EXPECT_EQ(rig.row(25), notice + std::string(80 - notice.size(), ' '));
  EXPECT_EQ(rig.colourAt(25, 1), 7);
  rig.type("x");  // refused by the menu, and the notice goes with it
  rig.run(ScreenId::MainMenu);
  EXPECT_EQ(rig.row(25), std::string(80, ' '));
}

TEST(DeleteAllData, CreatesTheFilesWhenNoneExists) {
  TestRig rig(false);
  rig.disk.put("mrv3.dat", settingsOfNoSchool());
  rig.type("y");
  rig.run(ScreenId::DeleteAllData);
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  for (const std::string& name : classAndReportFiles())
    EXPECT_EQ(rig.file(name), FREE_MARKER_FILE) << name;
  // Only class and report files are created; the settings keep the contents put there above.
  EXPECT_EQ(rig.file("mrv3.dat"), settingsOfNoSchool());
}

TEST(DeleteAllData, ADiskFaultWritesTheSameFileAgainAfterAKey) {
  TestRig stopped(false);
  // One write fails part-way through the third class, so there are finished files before it and
  // untouched ones after it.
  stopped.disk.failNextWriteOf("class3.R4", errors::DISK_NOT_READY);
  // Stored in lower case and looked up below as class3.R4, so both spellings must reach the same
  // file.
  stopped.disk.put("class3.r4", "old report");
  stopped.type("y");
  stopped.run(ScreenId::DeleteAllData);
  // The script ran out at the trap's wait for a key, part-way.
  EXPECT_EQ(stopped.text(25, 1, static_cast<int>(DISK_MESSAGE.size())), DISK_MESSAGE);
  EXPECT_EQ(stopped.text(20, 30, 11), " Class:  3 ");
  // The fourth report failed, so the counter still shows the third.
  EXPECT_EQ(stopped.text(21, 30, 11), "Report:  3 ");
  EXPECT_EQ(stopped.file("class3.R4"), "old report");
  // The marker stays while the erasing is incomplete.
  EXPECT_TRUE(stopped.disk.exists(ERASING_MARKER));

  TestRig faulty(false);
  faulty.disk.put("mrv3.dat", settingsOfNoSchool());
  faulty.disk.failNextWriteOf("class3.R4", errors::DISK_NOT_READY);
  // The y confirms the erasing and the x answers the disk message.
  faulty.type("yx");
  faulty.run(ScreenId::DeleteAllData);
  std::vector<std::string> expected;
  for (int c = 1; c <= 5; ++c) {
    expected.push_back(classFileName(c));
    for (int r = 1; r <= 8; ++r) {
      expected.push_back(reportFileName(c, r));
      // The failed file is expected twice in a row: the erasing repeats that write and does not
      // start over or skip it.
      if (c == 3 && r == 4) expected.push_back(reportFileName(c, r));
    }
  }
  // Archive copies and the marker are filtered out, which leaves the erasing writes in the order
  // they were tried.
  std::vector<std::string> erasingAttempts;
  for (const std::string& name : faulty.disk.writeAttempts)
    if (!name.starts_with("archive/") && name != ERASING_MARKER) erasingAttempts.push_back(name);
  EXPECT_EQ(erasingAttempts, expected);
  EXPECT_EQ(faulty.beeps(), 1);
  EXPECT_EQ(faulty.file("class3.R4"), FREE_MARKER_FILE);
  EXPECT_EQ(faulty.file("mrv3.dat"), settingsOfNoSchool());
  EXPECT_EQ(faulty.text(7, 20, 9), "Main Menu");
}

// The one archive on the disk, after checking that there is exactly one.
std::string onlyArchive(MemoryDisk& disk) {
  std::vector<std::string> archives = disk.folders("archive");
  EXPECT_EQ(archives.size(), 1u);
  // An empty list has no first element, so the failed check above is followed by an empty name
  // instead of a bad access.
  return archives.empty() ? "" : "archive/" + archives[0];
}

TEST(DeleteAllData, CopiesEveryPlainDataFileBeforeTheFirstIsErased) {
  InUseRig rig;
  rig.disk.remove("class5.R8");
  rig.disk.remove("class4.R2");
  rig.disk.putNonPlain("class4.R2");  // a pipe, say
  std::map<std::string, std::string> before;
  for (const std::string& name : dataFileNames()) before[name] = rig.file(name);
  rig.disk.writeAttempts.clear();
  rig.type("yx");  // x: past the note that the pipe was left alone
  rig.run(ScreenId::DeleteAllData);

  const std::string archive = onlyArchive(rig.disk);
  EXPECT_TRUE(hasShape(archive, "archive/####-##-##_##.##.##")) << archive;
  for (const std::string& name : dataFileNames()) {
    const bool left_out = name == "class5.R8" || name == "class4.R2";
    EXPECT_EQ(rig.disk.exists(archive + "/" + name), !left_out) << name;
    if (!left_out) {
      EXPECT_EQ(rig.file(archive + "/" + name), before[name]) << name;
    }
  }
  EXPECT_EQ(rig.disk.nonPlainReads, 0);
  // The missing file is made by the erasing, as before.
  EXPECT_EQ(rig.file("class5.R8"), FREE_MARKER_FILE);

  // Copies and the list of what they left out, then the marker, then the
  // first erased file.
  const std::vector<std::string>& writes = rig.disk.writeAttempts;
  auto marker = std::find(writes.begin(), writes.end(), ERASING_MARKER);
  ASSERT_NE(marker, writes.end());
  EXPECT_EQ(marker - writes.begin(), 45);
  for (auto it = writes.begin(); it != marker; ++it)
    EXPECT_TRUE(it->starts_with("archive/")) << *it;
  EXPECT_EQ(*(marker + 1), "class1");
}

// The copy takes bytes as they are and judges none: a damaged report
// file far larger than any data file is archived byte for byte, and the
// erasing goes on.
TEST(DeleteAllData, ADamagedOversizeFileIsArchivedAsItIsAndErased) {
  InUseRig rig;
  const std::string oversize(300 * 1024, 'x');
  rig.disk.put("class1.R2", oversize);
  rig.type("y");
  rig.run(ScreenId::DeleteAllData);
  const std::string archive = onlyArchive(rig.disk);
  EXPECT_EQ(rig.disk.contents(archive + "/class1.R2"), oversize);
  EXPECT_EQ(rig.disk.contents(archive + "/class2"), fileOf({"\"Science\",3"}));
  EXPECT_EQ(rig.file("class1.R2"), FREE_MARKER_FILE);
  EXPECT_FALSE(rig.disk.exists(ERASING_MARKER));
}

// Something other than a plain file in a report file's place cannot take
// the free marker: it is named, the erasing goes on to the end and removes
// its marker, so no later start erases the classes made since.
TEST(DeleteAllData, APipeInAFilesPlaceIsSkippedAndTheErasingStillEnds) {
  // The last file of the run is used, so everything before it is already erased when the message
  // appears.
  auto pipeInLastReport = [](InUseRig& rig) {
    rig.disk.remove("class5.R8");
    rig.disk.putNonPlain("class5.R8");
  };
  InUseRig waiting;
  pipeInLastReport(waiting);
  waiting.type("y");
  waiting.run(ScreenId::DeleteAllData);
  const std::string message = skippedFileMessage("class5.R8");
  EXPECT_EQ(message, " class5.R8 is not a plain file and was skipped. Hit any key to continue");
  EXPECT_EQ(waiting.row(25), message + std::string(80 - message.size(), ' '));
  EXPECT_EQ(waiting.beeps(), 1);
  EXPECT_TRUE(waiting.disk.exists(ERASING_MARKER));  // not yet through every file

  InUseRig rig;
  pipeInLastReport(rig);
  rig.type("yx");
  rig.run(ScreenId::DeleteAllData);
  EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
  EXPECT_FALSE(rig.disk.exists(ERASING_MARKER));
  EXPECT_FALSE(rig.disk.isPlainFile("class5.R8"));
  EXPECT_EQ(rig.file("class5.R7"), FREE_MARKER_FILE);

  // A class made after the erasing must survive the next start, which it would not if a leftover
  // marker made the erasing run again.
  const std::string newClass = fileOf({"\"Math 8\",\"\",\"\",\"\",0,0,0,0"});
  rig.disk.put("class1", newClass);
  TestRig next;
  // The new rig takes over the disk as the first one left it, like a restart of the program.
  next.disk = rig.disk;
  ASSERT_EQ(next.runFromStart(), TestRig::Ended::ScriptRanOut);
  EXPECT_EQ(next.file("class1"), newClass);
  EXPECT_EQ(next.row(25), std::string(80, ' '));
}

// A copy that cannot be made says why; N or Escape gives the Delete all up
// with nothing erased, any other key tries the whole copy again.
TEST(DeleteAllData, AFailedCopyCanBeTriedAgainOrGivenUp) {
  struct Case {
    const char* why;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*fault)(MemoryDisk&);
    std::string reason;
  } faults[] = {
      {"a file under the archive's name", [](MemoryDisk& d) { d.put("archive", "x"); },
       "not a folder"},
      {"a write refused", [](MemoryDisk& d) { d.failNextWrites(errors::PERMISSION_DENIED, 1); },
       "not writable"},
      {"a full disk", [](MemoryDisk& d) { d.failNextWrites(errors::DISK_FULL, 1); }, "disk full"},
  };
  for (const Case& c : faults) {
    SCOPED_TRACE(c.why);
    InUseRig asked;
    // The fault is set after the rig has written its own files, so it strikes the first write of
    // the archive.
    c.fault(asked.disk);
    asked.type("y");
    asked.run(ScreenId::DeleteAllData);
    const std::string message = archiveFaultMessage(c.reason);
    EXPECT_EQ(asked.row(25), message + std::string(80 - message.size(), ' '));
    EXPECT_EQ(asked.beeps(), 1);
    // The notice is already on the screen, because it is drawn before the copy starts.
    EXPECT_EQ(asked.text(16, 30, 27), "Deleting Data. Please Wait.");

    for (Key giveUp : {Key("n"), Key("N"), keys::ESCAPE}) {
      InUseRig rig;
      c.fault(rig.disk);
      rig.type("y");
      rig.press(giveUp);
      rig.run(ScreenId::DeleteAllData);
      EXPECT_EQ(rig.text(7, 20, 9), "Main Menu");
      const std::string notice = archiveGivenUpNotice(c.reason);
      EXPECT_EQ(rig.row(25), notice + std::string(80 - notice.size(), ' '));
      EXPECT_EQ(rig.file("class2"), fileOf({"\"Science\",3"}));
      EXPECT_FALSE(rig.disk.exists(ERASING_MARKER));
      // A copy that was given up must leave no half-made archive folder behind.
      EXPECT_TRUE(rig.disk.folders("archive").empty());
    }
  }
  EXPECT_EQ(archiveFaultMessage("not a folder"),
            "Cannot copy to archive/: not a folder. N gives up, any other key tries again");
  EXPECT_EQ(archiveGivenUpNotice("not a folder"),
            "Nothing was erased: the copy in archive/ could not be made (not a folder).");

  InUseRig retried;
  // Only one write fails, so the second try, started by the x, can finish.
  retried.disk.failNextWrites(errors::DISK_FULL, 1);
  const std::string classBefore = retried.file("class2");
  retried.type("yx");
  retried.run(ScreenId::DeleteAllData);
  EXPECT_EQ(retried.beeps(), 1);
  // The archive must hold the class as it was before the erasing, even though the first try broke
  // off.
  EXPECT_EQ(retried.file(onlyArchive(retried.disk) + "/class2"), classBefore);
  EXPECT_EQ(retried.file("class2"), FREE_MARKER_FILE);
  EXPECT_EQ(retried.text(7, 20, 9), "Main Menu");
}

}  // namespace
}  // namespace mrv
