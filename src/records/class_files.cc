/*
 * Reads and writes class slots as a sequence of fields: heading, student count, names. Loading
 * works on a copy that replaces the caller's record after the last read, while the two writers
 * differ in where the count stands and whether deleted students are kept. Report files share the
 * heading helpers, so changing their field order changes both formats.
 */
#include "records/class_files.h"

#include "storage/file_names.h"

namespace mrv {

void clearClassRecord(ClassRecord& record) { record = ClassRecord{}; }

std::string readClassTitle(DataFiles& files, ClassSlot slot) {
  RecordReader reader = files.openForReading(classFileName(slot.number()));
  return reader.readString();
}

namespace {

// Fields 1 to 7. False for a free slot, whose name is then the free marker.
bool readHeading(RecordReader& reader, ClassRecord& record) {
  record.className = reader.readString();
  // This test must come before the categories are read, because a free slot's file holds no
  // further fields.
  if (record.className == FREE_MARKER) return false;
  readCategories(reader, record);
  return true;
}

}  // namespace

// The order here must match readHeading and readCategories: name, three category names, three
// weights.
std::vector<Field> classHeadingFields(const ClassRecord& record) {
  std::vector<Field> fields{record.className};
  for (int c = 1; c <= MAX_CATEGORIES; ++c) fields.emplace_back(record.categoryName[c]);
  for (int c = 1; c <= MAX_CATEGORIES; ++c) fields.emplace_back(record.categoryWeight[c]);
  return fields;
}

void readCategories(RecordReader& reader, ClassRecord& record) {
  for (int c = 1; c <= MAX_CATEGORIES; ++c) record.categoryName[c] = reader.readString();
  for (int c = 1; c <= MAX_CATEGORIES; ++c) record.categoryWeight[c] = reader.readNumber();
}

ClassSlot lowestFreeClassSlot(DataFiles& files) {
  auto isFree = [&](const std::string& name) {
    return files.openForReading(name).readString() == FREE_MARKER;
  };
  for (int n = 1; n <= MAX_CLASSES; ++n) {
    if (readClassTitle(files, ClassSlot::of(n)) != FREE_MARKER) continue;
    // A free class file is not enough: if class 1 is free but its report 3 is still in use, the
    // search moves on to class 2.
    bool reportsFree = true;
    for (int r = 1; r <= MAX_REPORT_SETS && reportsFree; ++r)
      reportsFree = isFree(reportFileName(n, r));
    if (reportsFree) return ClassSlot::of(n);
  }
  return ClassSlot{};
}

std::vector<std::string> readClassTitles(DataFiles& files) {
  std::vector<std::string> titles;
  for (int n = 1; n <= MAX_CLASSES; ++n) titles.push_back(readClassTitle(files, ClassSlot::of(n)));
  return titles;
}

// The fields are read in order whatever line they stand on, so both layouts
// load alike. The record changes only once the whole file has been read: a
// damaged file leaves it as it was.
bool loadClassFile(DataFiles& files, ClassSlot slot, ClassRecord& record) {
  RecordReader reader = files.openForReading(classFileName(slot.number()));
  // The copy starts from the caller's record, so names beyond the file's count survive the load
  // unless the record was cleared first.
  ClassRecord loaded = record;
  if (!readHeading(reader, loaded)) {
    record.className = FREE_MARKER;
    return false;
  }
  // A count outside 0 to 36 throws here, which also keeps the name index inside its array.
  loaded.studentCount = reader.readCount(MAX_STUDENTS);
  for (int i = 1; i <= loaded.studentCount; ++i) loaded.studentName[i] = reader.readString();
  record = loaded;
  return true;
}

bool loadClassHeading(DataFiles& files, ClassSlot slot, ClassRecord& record) {
  RecordReader reader = files.openForReading(classFileName(slot.number()));
  ClassRecord loaded = record;
  if (!readHeading(reader, loaded)) {
    record.className = FREE_MARKER;
    return false;
  }
  // The student count is not read, so the record keeps the one it came with.
  record = loaded;
  return true;
}

void writeNewClassFile(DataFiles& files, ClassSlot slot, const ClassRecord& record) {
  RecordWriter writer = files.openForWriting(classFileName(slot.number()));
  writer.writeRecord(classHeadingFields(record));
  writer.writeRecord({record.studentCount});
  // Names go out as they stand, a deleted student's marker included.
  for (int i = 1; i <= record.studentCount; ++i) writer.writeRecord({record.studentName[i]});
  writer.close();
}

void saveClassFile(DataFiles& files, const std::string& fileName, const ClassRecord& record) {
  // The names are gathered first because the count precedes them in the file. The record keeps its
  // gaps, so its student numbers can differ from the saved ones until it is loaded again.
  std::vector<std::string> kept;
  for (int i = 1; i <= record.studentCount; ++i)
    if (record.studentName[i] != DELETED_STUDENT) kept.push_back(record.studentName[i]);
  RecordWriter writer = files.openForWriting(fileName);
  std::vector<Field> firstLine = classHeadingFields(record);
  firstLine.emplace_back(static_cast<int>(kept.size()));
  writer.writeRecord(firstLine);
  for (const std::string& name : kept) writer.writeRecord({name});
  writer.close();
}

void writeFreeClassSlot(DataFiles& files, ClassSlot slot) {
  writeFreeMarker(files, classFileName(slot.number()));
}

}  // namespace mrv
