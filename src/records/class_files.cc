#include "records/class_files.h"

#include "storage/file_names.h"

namespace mrv {

void clearClassRecord(ClassRecord& record) { record = ClassRecord{}; }

std::string readClassTitle(DataFiles& files, int classNumber) {
  RecordReader reader = files.openForReading(classFileName(classNumber));
  return reader.readString();
}

namespace {

// Fields 1 to 7. False for a free slot, whose name is then the free marker.
bool readHeading(RecordReader& reader, ClassRecord& record) {
  record.className = reader.readString();
  if (record.className == FREE_MARKER) return false;
  readCategories(reader, record);
  return true;
}

}  // namespace

std::vector<Field> classHeadingFields(const ClassRecord& record) {
  return {record.className,         record.categoryName[1],   record.categoryName[2],
          record.categoryName[3],   record.categoryWeight[1], record.categoryWeight[2],
          record.categoryWeight[3]};
}

void readCategories(RecordReader& reader, ClassRecord& record) {
  for (int c = 1; c <= MAX_CATEGORIES; ++c) record.categoryName[c] = reader.readString();
  for (int c = 1; c <= MAX_CATEGORIES; ++c) record.categoryWeight[c] = reader.readNumber();
}

int lowestFreeClassSlot(DataFiles& files) {
  auto isFree = [&](const std::string& name) {
    return files.openForReading(name).readString() == FREE_MARKER;
  };
  for (int n = 1; n <= MAX_CLASSES; ++n) {
    if (readClassTitle(files, n) != FREE_MARKER) continue;
    bool reportsFree = true;
    for (int r = 1; r <= MAX_REPORT_SETS && reportsFree; ++r)
      reportsFree = isFree(reportFileName(n, r));
    if (reportsFree) return n;
  }
  return 0;
}

std::vector<std::string> readClassTitles(DataFiles& files) {
  std::vector<std::string> titles;
  for (int n = 1; n <= MAX_CLASSES; ++n) titles.push_back(readClassTitle(files, n));
  return titles;
}

// The fields are read in order whatever line they stand on, so both layouts
// load alike. The record changes only once the whole file has been read: a
// damaged file leaves it as it was.
bool loadClassFile(DataFiles& files, const std::string& classDigit, ClassRecord& record) {
  RecordReader reader = files.openForReading(classFileName(classDigit));
  ClassRecord loaded = record;
  if (!readHeading(reader, loaded)) {
    record.className = FREE_MARKER;
    return false;
  }
  int count = reader.readCount(MAX_STUDENTS);
  loaded.studentCount = static_cast<float>(count);
  for (int i = 1; i <= count; ++i) loaded.studentName[i] = reader.readString();
  record = loaded;
  return true;
}

bool loadClassHeading(DataFiles& files, const std::string& classDigit, ClassRecord& record) {
  RecordReader reader = files.openForReading(classFileName(classDigit));
  ClassRecord loaded = record;
  if (!readHeading(reader, loaded)) {
    record.className = FREE_MARKER;
    return false;
  }
  record = loaded;
  return true;
}

void writeNewClassFile(DataFiles& files, const std::string& classDigit,
                       const ClassRecord& record) {
  RecordWriter writer = files.openForWriting(classFileName(classDigit));
  writer.writeRecord(classHeadingFields(record));
  writer.writeRecord({record.studentCount});
  for (int i = 1; i <= studentCountOf(record); ++i) writer.writeRecord({record.studentName[i]});
  writer.close();
}

void saveClassFile(DataFiles& files, const std::string& fileName, const ClassRecord& record) {
  std::vector<std::string> kept;
  for (int i = 1; i <= studentCountOf(record); ++i)
    if (record.studentName[i] != DELETED_STUDENT) kept.push_back(record.studentName[i]);
  RecordWriter writer = files.openForWriting(fileName);
  std::vector<Field> firstLine = classHeadingFields(record);
  firstLine.push_back(static_cast<double>(kept.size()));
  writer.writeRecord(firstLine);
  for (const std::string& name : kept) writer.writeRecord({name});
  writer.close();
}

void writeFreeClassSlot(DataFiles& files, const std::string& classDigit) {
  writeFreeMarker(files, classFileName(classDigit));
}

}  // namespace mrv
