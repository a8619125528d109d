#include "storage/data_files.h"

#include <cmath>

namespace mrv {

namespace {
const std::string ENDS_EARLY = "the file ends before this item";
}  // namespace

std::string RecordReader::readString() {
  ++items_;
  std::string text;
  if (!parser_.readString(&text)) damaged(ENDS_EARLY);
  return text;
}

float RecordReader::readNumber() {
  ++items_;
  if (!parser_.moreItems()) damaged(ENDS_EARLY);
  float value = 0;
  if (!parser_.readNumber(&value)) damaged("not a number");
  return value;
}

int RecordReader::readCount(int limit) {
  float value = readNumber();
  if (!(value >= 0) || value > static_cast<float>(limit))
    damaged("a count from 0 to " + std::to_string(limit) + " was expected");
  return static_cast<int>(std::lround(value));
}

void RecordWriter::writeRecord(const std::vector<Field>& fields) {
  bytes_ += encodeRecord(fields);
}

void RecordWriter::close() {
  files_.replaceWhole(name_, bytes_ + END_OF_FILE_MARK);
}

namespace {

// What stands under the name can never be a data file, so asking the user
// to try again would trap them: the screen gives up on it as damaged.
int unlessNotADataFile(int result, const std::string& name) {
  if (result == NOT_A_DATA_FILE) throw DamagedFile(name);
  return result;
}

}  // namespace

RecordReader DataFiles::openForReading(const std::string& name) {
  std::string bytes;
  retryUntilDone(errors_, [&] { return unlessNotADataFile(disk_.read(name, &bytes), name); });
  return RecordReader(name, bytes);
}

void DataFiles::replaceWhole(const std::string& name, const std::string& bytes) {
  retryUntilDone(errors_, [&] { return unlessNotADataFile(disk_.replace(name, bytes), name); });
}

void writeFreeMarker(DataFiles& files, const std::string& name) {
  RecordWriter writer = files.openForWriting(name);
  writer.writeRecord({FREE_MARKER});
  writer.close();
}

}  // namespace mrv
