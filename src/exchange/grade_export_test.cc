// `merivane export`, through the real program, against the printed page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "records/report_files.h"
#include "report_printing/report_page.h"
#include "storage/csv.h"
#include "testing/print_test_fixture.h"
#include "testing/program_run.h"

namespace mrv {
namespace {

// A set with a student for each case: Amy with full grades and a typed "070", the second with a
// gap, an empty category and a CP437 letter in the name, and Bo with status R, who gets no
// averages.
FixtureSet threeCategories() {
  FixtureSet set;
  set.className = "Science 7B";
  set.categories = {"TESTS", "HOMEWORK", "QUIZZES"};
  set.weights = {50, 30, 20};
  set.students = {
      {.name = "Amy Zhou",
       .grades = {{"80", "85", "86", "86"}, {"90"}, {"70", "070"}},
       .comment1 = "Works hard, and it shows"},
      {.name = "Jos\x82 Ruiz", .comments = {2, 28}, .grades = {{"90", "", "80"}, {}, {"100"}}},
      {.name = "Bo Lind", .status = "R"},
  };
  return set;
}

// The third category is unused, with an empty name and weight 0, so the printed page has fewer
// averages than the CSV has columns for them.
FixtureSet twoCategories() {
  FixtureSet set;
  set.date = "Jun 2,1994";
  set.className = "Science 7B";
  set.categories = {"TESTS", "LABS", ""};
  set.weights = {60, 40, 0};
  set.students = {{.name = "Amy Zhou", .grades = {{"99", "100", "98"}, {"77", "78"}}},
                  {.name = "Bo Lind", .grades = {{"1"}, {"2"}}}};
  return set;
}

// An incomplete set with a single category, whose page shows no weighted average, and a student
// whose status is empty.
FixtureSet incompleteWithOneCategory() {
  FixtureSet set;
  set.date = "INC Mar 5,1994";
  set.className = "Art";
  set.students = {{.name = "Cy", .comments = {1}, .grades = {{"88", "91", "79"}}},
                  {.name = "Di", .status = ""}};
  return set;
}

// Both sides of the comparison read these same bytes: the program from its data folder and the
// printing code from the test rig. They hold 3 + 2 + 2 = 7 students, of whom 5 have a report.
const std::map<std::string, std::string> SETS = {
    {"class2.R1", reportFileBytes(threeCategories())},
    {"class2.R3", reportFileBytes(twoCategories())},
    {"class4.R2", reportFileBytes(incompleteWithOneCategory())},
};

void putSets(const DataDirectory& data) {
  for (const auto& [name, bytes] : SETS) data.put(name, bytes);
}

// The averages a printed page shows, read off the page itself.
struct PrintedAverages {
  // One entry for each category on the page, in page order, and "" where the page says "no
  // grades".
  std::vector<std::string> categories;
  // "" both when the page says "none" and when it has no such line.
  std::string weighted;
};

// The rest of the line behind `label`, without the padding in front. The label must be in the line
// with a figure behind it; the callers look for the label first.
std::string after(const std::string& line, const std::string& label) {
  std::string figure = line.substr(line.find(label) + label.size());
  return figure.substr(figure.find_first_not_of(' '));
}

// Prints one student's page into the rig's port and picks the averages out of the printed lines,
// so the export is held against what a reader of the page sees.
PrintedAverages printedPage(const std::string& fileName, int student, BlankGrades rule) {
  TestRig rig;
  rig.program.state.blankGrades = rule;
  rig.disk.put(fileName, SETS.at(fileName));
  // In a name such as "class2.R3" the character at 5 is the class digit and the one at 8 the set
  // digit.
  loadReportSet(rig.files, ClassSlot::of(fileName[5] - '0'), SetSlot::of(fileName[8] - '0'),
                rig.program.state);
  EXPECT_EQ(printStudentReport(rig.program, student), PageOutcome::Printed);
  PrintedAverages page;
  for (const std::string& line : printedLines(rig.printerPort.output)) {
    // An empty cell where the page says that there is no average.
    if (line.size() > 65 && line.substr(65, 9) == "Average: ")
      page.categories.push_back(after(line, "Average: "));
    // The empty entry keeps the places right: without it, a third category's average would move
    // into the second place. The length is tested first because substr throws when a line is
    // shorter than 65.
    if (line.size() > 65 && line.substr(65) == "no grades") page.categories.push_back("");
    if (line.find("WEIGHTED AVERAGE: ") != std::string::npos)
      page.weighted = after(line, "WEIGHTED AVERAGE: ");
    // The page's word for a missing average is turned into the empty cell that the CSV has for it.
    if (page.weighted == "none") page.weighted = "";
  }
  return page;
}

// One student's row, looked up by column title. `at` throws for a title that is not in the header,
// so a misspelt column fails a test and does not pass as an empty cell.
struct ExportedRow {
  std::map<std::string, std::string> field;
  const std::string& operator[](const std::string& title) const { return field.at(title); }
};

// The student rows of a CSV, without the header: the first student is at index 0, and a header
// alone gives an empty list.
std::vector<ExportedRow> rowsOf(const std::string& csv) {
  CsvTable table;
  std::string error;
  EXPECT_TRUE(readCsv(csv, &table, &error)) << error;
  std::vector<ExportedRow> rows;
  for (size_t r = 1; r < table.rows.size(); ++r) {
    ExportedRow row;
    // A row wider or narrower than the header would put figures under the wrong titles.
    EXPECT_EQ(table.rows[r].fields.size(), table.rows[0].fields.size());
    for (size_t i = 0; i < table.rows[0].fields.size(); ++i)
      row.field[table.rows[0].fields[i]] = table.rows[r].fields.at(i);
    rows.push_back(row);
  }
  return rows;
}

// Under either rule of the config file's blank-grades, which the command
// reads as the screens do.
TEST(Export, TheAveragesAreThoseOfThePrintedPage) {
  for (BlankGrades rule : {BlankGrades::Skip, BlankGrades::Zero}) {
  const bool zero = rule == BlankGrades::Zero;
  SCOPED_TRACE(zero ? "zero" : "skip");
  DataDirectory data(MERIVANE_BINARY);
  putSets(data);
  // Skip is tested without a config file, so that round also checks that it is the default.
  if (zero) data.putInHome(".config/merivane/merivane.conf", "blank-grades = zero\n");
  ProgramRun run = data.run({"export"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<ExportedRow> rows = rowsOf(run.out);
  ASSERT_EQ(rows.size(), 7u);
  int pages = 0;
  for (const ExportedRow& row : rows) {
    const std::string file = "class" + row["class"] + ".R" + row["set"];
    // Only status A has a printed page to compare with; for R and for an empty status the average
    // cells must be blank.
    if (row["status"] != "A") {
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(row["category " + std::to_string(c) + " average"], "");
      EXPECT_EQ(row["weighted average"], "");
      continue;
    }
    PrintedAverages page = printedPage(file, std::stoi(row["student"]), rule);
    ++pages;
    for (int c = 1; c <= 3; ++c) {
      const std::string& average = row["category " + std::to_string(c) + " average"];
      // The page may list fewer than three categories. The columns beyond its list must then be
      // empty, and under the zero rule they must not show 0.0.
      if (c <= static_cast<int>(page.categories.size()))
        EXPECT_EQ(average, page.categories[static_cast<size_t>(c - 1)]) << file << " " << c;
      else
        EXPECT_EQ(average, "") << file << " " << c;
    }
    EXPECT_EQ(row["weighted average"], page.weighted) << file;
  }
  // Without this count the test would still pass if every row were skipped above.
  EXPECT_EQ(pages, 5);
  // The figures themselves: 337 / 4 rounds up to 84.3, and 41.5 + 27 + 14 =
  // 83.125 shows as 83.1. Under zero a gap counts as a slot (170 / 3) and
  // an empty category is 0; under skip both are left out.
  EXPECT_EQ(rows[0]["category 1 average"], "84.3");
  // "70" and "070" give 140 / 2, so the zero typed in front does not change the value.
  EXPECT_EQ(rows[0]["category 3 average"], "70.0");
  EXPECT_EQ(rows[0]["weighted average"], "83.1");
  // The grades are "90", a gap and "80": 170 / 2 is 85.0 when the gap is left out, and 170 / 3 is
  // 56.7 when it counts.
  EXPECT_EQ(rows[1]["category 1 average"], zero ? "56.7" : "85.0");
  EXPECT_EQ(rows[1]["category 2 average"], zero ? "0.0" : "");
  // 88 + 91 + 79 is 258, and 258 / 3 is 86.0 with no gap, so both rules agree.
  EXPECT_EQ(rows[5]["category 1 average"], "86.0");
  EXPECT_EQ(rows[5]["weighted average"], "");  // one category: the page has no such line
  }
}

// Rows come by class, then set, then student: 0 to 2 are class 2 set 1, 3 and 4 are class 2 set 3,
// and 5 and 6 are class 4 set 2. The indexes below depend on this order.
TEST(Export, OneRowPerStudentWithTheSetAndTheStudent) {
  DataDirectory data(MERIVANE_BINARY);
  putSets(data);
  ProgramRun run = data.run({"export"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with(
      "class,class name,set,report date,state,student,name,status,category 1,category 1 weight,"
      "category 1 grade 1,"))
      << run.out;
  // The other end of the header, with its CR LF, so that a column added or moved at the end is
  // noticed too.
  EXPECT_NE(run.out.find(",category 3 average,weighted average,comments,additional comment 1,"
                         "additional comment 2\r\n"),
            std::string::npos);
  std::vector<ExportedRow> rows = rowsOf(run.out);
  ASSERT_EQ(rows.size(), 7u);
  const ExportedRow& jose = rows[1];
  EXPECT_EQ(jose["class"], "2");
  EXPECT_EQ(jose["class name"], "Science 7B");
  EXPECT_EQ(jose["set"], "1");
  EXPECT_EQ(jose["report date"], "Dec 17,1993");
  EXPECT_EQ(jose["state"], "complete");
  EXPECT_EQ(jose["student"], "2");
  EXPECT_EQ(jose["name"], "Jos\xC3\xA9 Ruiz");  // UTF-8
  EXPECT_EQ(jose["category 1"], "TESTS");
  EXPECT_EQ(jose["category 2 weight"], "30");
  // The gap keeps its column, so the 80 typed behind it stays grade 3.
  EXPECT_EQ(jose["category 1 grade 2"], "");
  EXPECT_EQ(jose["category 1 grade 3"], "80");
  EXPECT_EQ(jose["comments"], "2 28");
  EXPECT_EQ(rows[0]["category 3 grade 2"], "070");  // as typed
  // The comma inside the comment has to survive the CSV quoting and come back as part of one
  // field.
  EXPECT_EQ(rows[0]["additional comment 1"], "Works hard, and it shows");
  EXPECT_EQ(rows[2]["status"], "R");
  EXPECT_EQ(rows[3]["set"], "3");
  // An unused category still takes up its columns, with an empty name and its weight of 0.
  EXPECT_EQ(rows[3]["category 3"], "");
  EXPECT_EQ(rows[3]["category 3 weight"], "0");
  const ExportedRow& art = rows[5];
  EXPECT_EQ(art["class"], "4");
  // The file has "INC Mar 5,1994"; the mark is taken off the date and told by the state column.
  EXPECT_EQ(art["report date"], "Mar 5,1994");
  EXPECT_EQ(art["state"], "incomplete");
  EXPECT_EQ(rows[6]["status"], "");
}

TEST(Export, ChoosesSetsAndWritesAFileTheSafeWay) {
  DataDirectory data(MERIVANE_BINARY);
  putSets(data);
  // The export to standard output is the yardstick: the file must hold the same bytes, and nothing
  // may be printed besides.
  const std::string all = data.run({"export"}).out;
  ProgramRun toFile = data.run({"export", "-o", "grades.csv"});
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(data.contents("grades.csv"), all);

  std::vector<ExportedRow> one = rowsOf(data.run({"export", "--class", "2", "--set=3"}).out);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0]["set"], "3");
  // Class 2 has 3 students in set 1 and 2 in set 3. Set 2 exists only in class 4, which gives the
  // 2 rows of the next check.
  EXPECT_EQ(rowsOf(data.run({"export", "--class=2"}).out).size(), 5u);
  EXPECT_EQ(rowsOf(data.run({"export", "--set", "2"}).out).size(), 2u);
  // A class with no sets gives the header row alone.
  ProgramRun none = data.run({"export", "--class", "1"});
  // This is a success, unlike a class and set named together whose slot is free, which is refused
  // with status 1.
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(rowsOf(none.out).size(), 0u);
}

// A spreadsheet opened with a double click takes the mark to mean UTF-8; the
// file still reads back as a class list.
TEST(Export, WritesAByteOrderMarkWhenAsked) {
  DataDirectory data(MERIVANE_BINARY);
  putSets(data);
  const std::string plain = data.run({"export", "--class", "2", "--set", "3"}).out;
  ProgramRun run = data.run({"export", "--class", "2", "--set", "3", "--bom", "-o", "back.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The mark is three bytes in front; everything behind it equals the export without --bom.
  EXPECT_EQ(data.contents("back.csv"), "\xEF\xBB\xBF" + plain);
  // The import must not take the mark for part of the first column title. The class is named after
  // the file, and its two students are those of set 3.
  run = data.run({"import", "back.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "class 1: back, 2 students\n");
}

TEST(Export, RefusalsWriteNothing) {
  // `message` is only looked for within the error output, so some cases give just the telling part
  // of it.
  struct Case {
    std::string why;
    std::vector<std::string> arguments;
    std::string message;
    int status;
    bool damaged = false;  // class2.R3's third weight is no number
  } cases[] = {
      {"one set asked for and not there", {"--class", "5", "--set", "1", "-o", "out.csv"},
       "merivane: class 5 holds no report set 1 (class5.R1)\n", 1},
      {"a damaged report file", {"-o", "out.csv"},
       "merivane: class2.R3 is damaged: item 43: not a number\n", 1, true},
      {"a data file as the output", {"-o", "CLASS1"}, "merivane: CLASS1 is a data file\n", 1},
      {"a class number out of range", {"--class", "6"},
       "merivane: there is no class 6: --class takes a number from 1 to 5\nusage: merivane export [--class N] "
       "[--set M] [--bom] [-o FILE]\n",
       2},
      {"a set number out of range", {"--set", "0"}, "--set takes a number from 1 to 8", 2},
      {"a stray word", {"now"}, "too many arguments", 2},
  };
  for (const Case& c : cases) {
    DataDirectory data(MERIVANE_BINARY);
    putSets(data);
    if (c.damaged) {
      std::string bytes = SETS.at("class2.R3");
      // The new text is as long as the old one, so only the last weight changes. class2.R1 is
      // intact and is read before this file, yet its rows must not be written either.
      bytes.replace(bytes.find(",60,40,0"), 8, ",60,40,x");
      data.put("class2.R3", bytes);
    }
    // Taken after the damage is done, so the damaged file belongs to the expected state. A
    // relative -o lands in this same folder, so an out.csv left behind would show as a difference.
    const auto before = data.snapshot();
    std::vector<std::string> arguments = {"export"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun run = data.run(arguments);
    EXPECT_EQ(run.status, c.status) << c.why;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.why << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.why;
    EXPECT_EQ(data.snapshot(), before) << c.why;
  }
}

// Texts that a spreadsheet would run as formulas come out as text; numbers
// and everything else as they are.
TEST(Export, CellsASpreadsheetWouldRunGetALeadingQuote) {
  // The first student's texts each begin with a sign that starts a formula; the second's have the
  // sign further in, or begin with a quote already.
  FixtureSet set;
  set.className = "=1+2";
  set.categories = {"+TESTS", "@LABS", ""};
  set.weights = {60, 40, 0};
  set.students = {{.name = "-Bo", .grades = {{"-5", "90"}}, .comment1 = "@SUM(A1)"},
                  {.name = "Al = Ed", .grades = {{"80"}}, .comment1 = "'quoted already"}};
  DataDirectory data(MERIVANE_BINARY);
  data.put("class1.R1", reportFileBytes(set));
  ProgramRun run = data.run({"export"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<ExportedRow> rows = rowsOf(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["class name"], "'=1+2");
  EXPECT_EQ(rows[0]["category 1"], "'+TESTS");
  EXPECT_EQ(rows[0]["category 2"], "'@LABS");
  EXPECT_EQ(rows[0]["name"], "'-Bo");
  EXPECT_EQ(rows[0]["additional comment 1"], "'@SUM(A1)");
  // A negative number is no formula, so it stays a number and gets no quote.
  EXPECT_EQ(rows[0]["category 1 grade 1"], "-5");
  EXPECT_EQ(rows[0]["category 1 grade 2"], "90");
  EXPECT_EQ(rows[0]["category 1 weight"], "60");
  EXPECT_EQ(rows[1]["name"], "Al = Ed");
  // A quote that was typed is left alone and not doubled.
  EXPECT_EQ(rows[1]["additional comment 1"], "'quoted already");
}

// Whatever name -o gives, through links of any kind, the data files and the
// archives are never written; nor is anything exported while an erasing or
// a restore is half done.
TEST(Export, TheOutputNeverReachesTheDataAndFaultsAreNamedInWords) {
  namespace fs = std::filesystem;
  // `output` sets up the trap in a fresh data folder and returns the name for -o; `message` is how
  // the error must end, so the folder's own path need not be known.
  struct Case {
    std::string why;
    std::function<std::string(const DataDirectory&)> output;  // sets up, gives -o
    std::string message;
  } cases[] = {
      {"a link elsewhere to class1",
       [](const DataDirectory& d) {
         fs::create_symlink(d.path() + "/data/class1", d.path() + "/out.csv");
         return d.path() + "/out.csv";
       },
       "out.csv is a data file\n"},
      {"a second name of a report file",
       [](const DataDirectory& d) {
         // A hard link is no symbolic link that could be followed; only the device and inode tell
         // that it is the report file.
         fs::create_hard_link(d.path() + "/data/class2.R1", d.path() + "/out.csv");
         return d.path() + "/out.csv";
       },
       "out.csv is a data file\n"},
      {"a link to a file of an archive",
       [](const DataDirectory& d) {
         d.put("archive/2020-09-01 08.00.00/class1", "kept");
         fs::create_symlink(d.path() + "/data/archive/2020-09-01 08.00.00/class1",
                            d.path() + "/out.csv");
         return d.path() + "/out.csv";
       },
       "out.csv is a file in archive/\n"},
      {"a new name in an archive",
       [](const DataDirectory& d) {
         d.put("archive/2020-09-01 08.00.00/class1", "kept");
         // This file does not exist yet, so it has no inode to compare and the refusal has to come
         // from the folder it would be made in.
         return d.path() + "/data/archive/2020-09-01 08.00.00/class4.R2";
       },
       "class4.R2 is in archive/, where nothing but the archive is written\n"},
      {"a new name under archive/, through a link to it",
       [](const DataDirectory& d) {
         d.put("archive/2020-09-01 08.00.00/class1", "kept");
         // The link is in the folder part of the name, so the name itself shows nothing of the
         // archive until the folder is resolved.
         fs::create_symlink(d.path() + "/data/archive", d.path() + "/shelf");
         return d.path() + "/shelf/x.csv";
       },
       "x.csv is in archive/, where nothing but the archive is written\n"},
      {"a new name in archive/ itself",
       [](const DataDirectory& d) {
         d.put("archive/2020-09-01 08.00.00/class1", "kept");
         return d.path() + "/data/archive/x.csv";
       },
       "x.csv is in archive/, where nothing but the archive is written\n"},
      {"the lock file",
       [](const DataDirectory& d) { return d.path() + "/data/.merivane.lock"; },
       ".merivane.lock is a data file\n"},
      {"a link that leads nowhere",
       [](const DataDirectory& d) {
         // The link exists but its target's folder does not. The message has to name the target,
         // since that is what is missing.
         fs::create_symlink("/nowhere/x.csv", d.path() + "/out.csv");
         return d.path() + "/out.csv";
       },
       "out.csv cannot be written: no such file or folder: /nowhere/x.csv\n"},
      {"a folder", [](const DataDirectory& d) { return d.path(); }, " is a folder\n"},
      {"a full device", [](const DataDirectory&) { return std::string("/dev/full"); },
       "merivane: /dev/full cannot be written: no space left on the device\n"},
      {"an erasing cut short",
       [](const DataDirectory& d) {
         // The marker's presence is enough to refuse the export, although the output name itself
         // would be fine.
         d.put("mrv3.erasing", "cut short\r\n");
         return d.path() + "/out.csv";
       },
       "merivane: erasing all classes and reports was cut short; start merivane once to "
       "finish it\n"},
      {"a restore cut short",
       [](const DataDirectory& d) {
         d.put("mrv3.restoring", "/nowhere");
         return d.path() + "/out.csv";
       },
       "merivane: a restore was cut short; start merivane once to finish it\n"},
  };
  for (const Case& c : cases) {
    DataDirectory data(MERIVANE_BINARY);
    putSets(data);
    // This must run before the snapshot, because it adds files to the data folder that are not the
    // program's doing.
    const std::string output = c.output(data);
    const auto before = data.snapshot();
    ProgramRun run = data.run({"export", "-o", output});
    EXPECT_EQ(run.status, 1) << c.why;
    EXPECT_TRUE(run.err.ends_with(c.message)) << c.why << ": " << run.err;
    EXPECT_EQ(data.snapshot(), before) << c.why;
    // Nor was a file of its own made in the link's place.
    const fs::path out = data.path() + "/out.csv";
    // A file replaced by renaming would leave a plain out.csv with one link. Allowed are no file,
    // a symbolic link that is still one, or a file that still shares its inode; a link that leads
    // nowhere counts as not existing.
    EXPECT_TRUE(!fs::exists(out) || fs::is_symlink(out) || fs::hard_link_count(out) > 1) << c.why;
  }
}

// "-" means standard output and must not create a file of that name. /dev/null goes the way of
// devices, which are written straight into and not replaced by a renamed file.
TEST(Export, ADashOrADeviceTakesTheCsvAsItIs) {
  DataDirectory data(MERIVANE_BINARY);
  putSets(data);
  const std::string all = data.run({"export"}).out;
  ProgramRun dash = data.run({"export", "-o", "-"});
  EXPECT_EQ(dash.status, 0);
  EXPECT_EQ(dash.out, all);
  EXPECT_FALSE(data.exists("-"));
  ProgramRun null = data.run({"export", "-o", "/dev/null"});
  EXPECT_EQ(null.status, 0) << null.err;
  EXPECT_EQ(null.out, "");
}

}  // namespace
}  // namespace mrv
