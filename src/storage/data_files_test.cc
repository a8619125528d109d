/*
 * Feeds hand-written bytes to a RecordReader through one fixed order of five reads, so that the
 * item number in each DamagedFile is the position of the read that threw.
 */
#include "storage/data_files.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Reads three strings, a number and a count as a loader would.
void readLayout(RecordReader& reader) {
  reader.readString();
  reader.readString();
  reader.readString();
  reader.readNumber();
  reader.readCount(36);
}

TEST(RecordReader, ADamagedFileNamesTheItemAndTheReason) {
  struct Case {
    std::string why;
    std::string bytes;
    // Each read raises the count before it tries: with only a and b ahead of byte 26, the third
    // readString fails as item 3.
    int item;
    std::string reason;
  } cases[] = {
      {"the file ends early", "\"a\",\"b\"\r\n\x1a", 3, "the file ends before this item"},
      {"nothing after byte 26 is read", "\"a\",\"b\"\r\n\x1a\"c\",5,5\r\n", 3,
       "the file ends before this item"},
      {"a number that is no number", "\"a\",\"b\",\"c\",x5,3\r\n", 4, "not a number"},
      {"a number missing at the very end", "\"a\",\"b\",\"c\"\r\n", 4,
       "the file ends before this item"},
      {"a count out of range", "\"a\",\"b\",\"c\",5,37\r\n", 5,
       "a count from 0 to 36 was expected"},
      {"a negative count", "\"a\",\"b\",\"c\",5,-1\r\n", 5, "a count from 0 to 36 was expected"},
  };
  for (const Case& c : cases) {
    RecordReader reader("class3", c.bytes);
    try {
      readLayout(reader);
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << c.why << ": read without fault";
    } catch (const DamagedFile& damage) {
      EXPECT_EQ(damage.fileName, "class3") << c.why;
      EXPECT_EQ(damage.item, c.item) << c.why;
      EXPECT_EQ(damage.reason, c.reason) << c.why;
    }
  }
  // 36 is the limit itself and passes, where 37 above is refused.
  RecordReader whole("class3", "\"a\",\"b\",\"c\",5,36\r\n\x1a");
  EXPECT_NO_THROW(readLayout(whole));
}

}  // namespace
}  // namespace mrv
