/*
 * Checks both directions of the record syntax: encodeRecord turning fields into a line, and
 * RecordParser taking items back out of bytes. The parser keeps a position that each read moves
 * past one item and its separator, so the order of the reads in a test is part of what it checks.
 * Tests on text alone go through allStrings; those with numbers call the parser directly, because
 * the caller has to know which kind of item comes next.
 */
#include "storage/record_syntax.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Reads to the end of the data; quoted and unquoted items come out alike, so an expected list
// cannot show which of them had quotes.
std::vector<std::string> allStrings(const std::string& bytes) {
  RecordParser parser(bytes);
  std::vector<std::string> items;
  std::string text;
  while (parser.readString(&text)) items.push_back(text);
  return items;
}

TEST(RecordSyntax, WritesQuotedStringsAndPlainNumbers) {
  EXPECT_EQ(encodeRecord({"Hill School", "", 100}), "\"Hill School\",\"\",100\r\n");
  EXPECT_EQ(encodeRecord({0, 5, 36}), "0,5,36\r\n");
  // 10 letters, 2 quotes, CR and LF make 14; the 1 added stands for byte 26, which encodeRecord
  // does not write.
  EXPECT_EQ(encodeRecord({"UNASSIGNED"}).size() + 1, 15u);
}

TEST(RecordSyntax, ReadsItemsWhateverTheLineBreaks) {
  std::vector<std::string> expected{"a", "b", "c", "d", "e"};
  EXPECT_EQ(allStrings("\"a\",\"b\",\"c\"\r\n\"d\"\r\n\"e\"\r\n\x1a"), expected);
  EXPECT_EQ(allStrings("\"a\",\"b\",\"c\",\"d\",\"e\"\r\n\x1a"), expected);
  // Without the end-of-file byte, and with LF alone at the line ends.
  EXPECT_EQ(allStrings("\"a\",\"b\",\"c\"\r\n\"d\"\r\n\"e\"\r\n"), expected);
  EXPECT_EQ(allStrings("\"a\",\"b\",\"c\"\n\"d\"\n\"e\"\n"), expected);
}

TEST(RecordSyntax, AByteOrderMarkBeforeTheFirstItemIsSkipped) {
  EXPECT_EQ(allStrings("\xEF\xBB\xBF\"UNASSIGNED\"\r\n\x1a"),
            (std::vector<std::string>{"UNASSIGNED"}));
  // The "p" also ends the hex escape: a text starting with a digit or a letter from a to f would
  // be taken into \xBF.
  EXPECT_EQ(allStrings("\xEF\xBB\xBFplain\n"), (std::vector<std::string>{"plain"}));
}

TEST(RecordSyntax, QuotedTextKeepsCommasBlanksAndLineEnds) {
  EXPECT_EQ(allStrings("\"Smith, John\",\"  x \"\r\n"),
            (std::vector<std::string>{"Smith, John", "  x "}));
  EXPECT_EQ(allStrings("\"two\r\nlines\"\r\n"), (std::vector<std::string>{"two\r\nlines"}));
}

TEST(RecordSyntax, UnquotedTextLosesOuterBlanksAndStopsAtCommaOrLineEnd) {
  // The blanks before "plain" are skipped by moreItems, the tab by readString itself, and "last"
  // ends with the data, without a separator.
  EXPECT_EQ(allStrings("  plain text  ,\t next\r\nlast"),
            (std::vector<std::string>{"plain text", "next", "last"}));
}

// Written back with its quotes, such a text would become two items.
TEST(RecordSyntax, QuotesInsideUnquotedTextAreWrittenAsApostrophes) {
  std::vector<std::string> items = allStrings("Hill \"North\" School,\"next\"\r\n");
  EXPECT_EQ(items, (std::vector<std::string>{"Hill \"North\" School", "next"}));
  EXPECT_EQ(encodeRecord({items[0], items[1]}), "\"Hill 'North' School\",\"next\"\r\n");
}

TEST(RecordSyntax, NothingAfterByte26IsRead) {
  EXPECT_EQ(allStrings("\"a\"\r\n\x1a\"b\"\r\n"), (std::vector<std::string>{"a"}));
}

TEST(RecordSyntax, ReadsNumbersAndRefusesWhatIsNotOne) {
  RecordParser parser("100,0, 25 ,-1.5E+02\r\nabc,\r\n");
  float value = 0;
  for (float expected : {100.0f, 0.0f, 25.0f, -150.0f}) {
    ASSERT_TRUE(parser.readNumber(&value));
    EXPECT_EQ(value, expected);
  }
  // The refused item is consumed along with its comma, so the next read does not meet "abc" again.
  EXPECT_FALSE(parser.readNumber(&value));  // "abc"
  // The parser now stands at the CR after the comma, so it collects an empty text, which is not a
  // number.
  EXPECT_FALSE(parser.readNumber(&value));  // nothing left
  // "1e39" and "-1E+39" overflow a float to infinity. "nan", "inf" and "0x10" hold characters
  // outside the permitted set, which matters because strtof alone would accept them. "-", "." and
  // "1e" pass that set, but strtof stops before their end.
  for (const char* text : {"1e39", "-1E+39", "nan", "inf", "-", ".", "1e", "0x10", "5,"}) {
    RecordParser odd(text);
    EXPECT_EQ(odd.readNumber(&value), std::string(text) == "5,") << text;
  }
}

TEST(RecordSyntax, ALineEndedByLfAloneAmongCrLfLinesStillEndsItsNumber) {
  // The CRs in the other lines keep LF from being a separator here. The third number stops at the
  // LF and leaves it in place, and the next read's moreItems skips it before "3".
  RecordParser parser("100,0,0\n3\r\n\"Ann\"\r\n");
  float value = 0;
  for (float expected : {100.0f, 0.0f, 0.0f, 3.0f}) {
    ASSERT_TRUE(parser.readNumber(&value));
    EXPECT_EQ(value, expected);
  }
  std::string text;
  ASSERT_TRUE(parser.readString(&text));
  EXPECT_EQ(text, "Ann");
}

TEST(RecordSyntax, NumbersAndStringsMixAsInAClassFile) {
  RecordParser parser(
      "\"Math 7\",\"GRADES\",\"\",\"\",100,0,0\r\n2\r\n\"Ann\"\r\n\"Bo, Jr\"\r\n\x1a");
  std::string text;
  float number = 0;
  ASSERT_TRUE(parser.readString(&text));
  EXPECT_EQ(text, "Math 7");
  // Passes over "GRADES" and the two empty texts; an empty quoted item still counts as an item and
  // returns true.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(parser.readString(&text));
  for (float expected : {100.0f, 0.0f, 0.0f, 2.0f}) {
    ASSERT_TRUE(parser.readNumber(&number));
    EXPECT_EQ(number, expected);
  }
  ASSERT_TRUE(parser.readString(&text));
  EXPECT_EQ(text, "Ann");
  ASSERT_TRUE(parser.readString(&text));
  EXPECT_EQ(text, "Bo, Jr");
  EXPECT_FALSE(parser.readString(&text));
}

}  // namespace
}  // namespace mrv
