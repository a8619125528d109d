/*
 * Checks reading with a detected separator, the errors for broken quoting, and writing. The tables
 * of cases state the fields together with the line each row begins on, so line counting is tested
 * along with the splitting. Written rows are read back as well, which ties the two halves of the
 * code to each other.
 */
#include "storage/csv.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Leaves out the line numbers, so that fields and lines are compared separately and a failure
// shows which is wrong.
Rows fieldsOf(const CsvTable& table) {
  Rows rows;
  for (const CsvRow& row : table.rows) rows.push_back(row.fields);
  return rows;
}

TEST(ReadCsv, Cases) {
  struct Case {
    std::string why;
    std::string bytes;
    // The separator that readCsv is expected to find; it is not passed in.
    char separator;
    Rows rows;
    std::vector<int> lines;
  } cases[] = {
      {"a comma inside quotes belongs to the field", "name\r\n\"Smith, Anna\",7\r\n", ',',
       {{"name"}, {"Smith, Anna", "7"}}, {1, 2}},
      {"a doubled quote is one quote", "\"say \"\"hi\"\"\",\"\"\"\"\r\n", ',',
       {{"say \"hi\"", "\""}}, {1}},
      {"a quoted line break is text, and later rows count its line", "\"a\r\nb\",c\r\nd\r\n",
       ',', {{"a\r\nb", "c"}, {"d"}}, {1, 3}},
      {"a quoted LF counts as a line too", "\"a\nb\nc\"\nd\n", ',', {{"a\nb\nc"}, {"d"}},
       {1, 4}},
      {"a byte order mark is no part of the first field", "\xEF\xBB\xBFname\nAmy\n", ',',
       {{"name"}, {"Amy"}}, {1, 2}},
      {"a semicolon on the first line makes it the separator", "a;b\n\"x;y\";1,5\n", ';',
       {{"a", "b"}, {"x;y", "1,5"}}, {1, 2}},
      {"a tab on the first line makes it the separator", "name\tid\nAl, Bo\t1\n", '\t',
       {{"name", "id"}, {"Al, Bo", "1"}}, {1, 2}},
      {"the first separator outside quotes decides", "\"x,y\";b\n", ';', {{"x,y", "b"}}, {1}},
      {"CR LF line ends", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"LF line ends", "a,b\nc,d\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"the last line may lack its line end", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}},
       {1, 2}},
      {"an empty file has no rows", "", ',', {}, {}},
      {"a byte order mark alone has no rows", "\xEF\xBB\xBF", ',', {}, {}},
      {"a ragged row keeps its own number of fields", "a,b,c\n1\n1,2,3,4\n", ',',
       {{"a", "b", "c"}, {"1"}, {"1", "2", "3", "4"}}, {1, 2, 3}},
      {"empty lines are no rows but still count", "\r\na;b\r\n\r\n\nc\r\n", ';',
       {{"a", "b"}, {"c"}}, {2, 5}},
      {"empty fields, and a separator at the end makes one more", "a,,\n,\n", ',',
       {{"a", "", ""}, {"", ""}}, {1, 2}},
      {"blanks are kept; trimming is the caller's choice", " a , b \n", ',', {{" a ", " b "}},
       {1}},
      {"a quote inside an unquoted field is kept as it is", "O\"Neil,x\n", ',',
       {{"O\"Neil", "x"}}, {1}},
  };
  for (const Case& c : cases) {
    CsvTable table;
    std::string error;
    // Stops the test at a failed read, since the comparisons after it would say nothing.
    ASSERT_TRUE(readCsv(c.bytes, &table, &error)) << c.why << ": " << error;
    EXPECT_EQ(table.separator, c.separator) << c.why;
    EXPECT_EQ(fieldsOf(table), c.rows) << c.why;
    std::vector<int> lines;
    for (const CsvRow& row : table.rows) lines.push_back(row.line);
    EXPECT_EQ(lines, c.lines) << c.why;
  }
}

// The two errors count differently: an open quote is reported at the line where it began, here 3
// although the text runs on past it, and stray text at the line where the closing quote stands.
TEST(ReadCsv, MalformedQuotingNamesTheLine) {
  struct Case {
    std::string why;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"a quote left open runs to the end", "name\nAmy\n\"Bo\nCy\n",
       "line 3: a quoted field is not closed"},
      {"text after a closing quote", "name\n\"Bo\"x,1\n",
       "line 2: a quoted field is followed by text before the next separator"},
  };
  for (const Case& c : cases) {
    CsvTable table;
    std::string error;
    EXPECT_FALSE(readCsv(c.bytes, &table, &error)) << c.why;
    EXPECT_EQ(error, c.error) << c.why;
  }
}

// Compares the exact bytes first and then reads them back, so a change to either the writer or the
// reader shows up here.
TEST(CsvRow, QuotesOnlyWhatNeedsItAndReadsBackTheSame) {
  struct Case {
    std::string why;
    std::vector<std::string> fields;
    char separator;
    // The expected row, with its CR LF.
    std::string line;
  } cases[] = {
      {"plain fields stay bare", {"Amy", "90", ""}, ',', "Amy,90,\r\n"},
      {"a comma is quoted", {"Smith, Anna"}, ',', "\"Smith, Anna\"\r\n"},
      {"a quote is doubled", {"say \"hi\""}, ',', "\"say \"\"hi\"\"\"\r\n"},
      {"a line break is quoted", {"a\r\nb", "c\nd"}, ',', "\"a\r\nb\",\"c\nd\"\r\n"},
      {"blanks at either end are quoted, as some readers trim them", {" a", "b "}, ',',
       "\" a\",\"b \"\r\n"},
      {"with semicolons, a semicolon is quoted and a comma is not", {"1,5", "x;y"}, ';',
       "1,5;\"x;y\"\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(csvRow(c.fields, c.separator), c.line) << c.why;
    // Behind a header row that shows the separator, as a written file has.
    CsvTable table;
    std::string error;
    // Without the header the reader could choose wrongly: in 1,5;"x;y" the first separator is the
    // comma, whereas h;h before it settles on the semicolon.
    ASSERT_TRUE(readCsv(csvRow({"h", "h"}, c.separator) + c.line, &table, &error)) << c.why;
    // The header and one data row; a quoted line break must not make a third.
    ASSERT_EQ(table.rows.size(), 2u) << c.why;
    EXPECT_EQ(table.rows[1].fields, c.fields) << c.why;
  }
}

}  // namespace
}  // namespace mrv
