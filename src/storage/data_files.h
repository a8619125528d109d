// Opening, reading and writing the data files record by record. A file is
// read whole when it is opened and written whole when it is closed; every
// failure goes to the error handler and the operation is tried again.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "storage/disk.h"
#include "storage/error_handler.h"
#include "storage/record_syntax.h"

namespace mrv {

// A data file whose content cannot be what the program wrote: it ends
// early, a number cannot be read, or a count is out of range; or no data
// file at all stands under its name (see NOT_A_DATA_FILE). Trying again
// cannot help, so the screen that read it gives up instead.
struct DamagedFile : std::runtime_error {
  explicit DamagedFile(const std::string& name, int itemNumber = 0, std::string why = "")
      : std::runtime_error("damaged data file " + name),
        fileName(name),
        item(itemNumber),
        reason(std::move(why)) {}
  std::string fileName;
  int item;            // the item that could not be read, counted from 1
  std::string reason;  // what was wrong with it
};

class RecordReader {
 public:
  RecordReader(std::string name, const std::string& bytes)
      : name_(std::move(name)), parser_(bytes) {}
  std::string readString();
  float readNumber();
  // A whole number from 0 to `limit`, such as a student count.
  int readCount(int limit);
  // The item last read (or tried) is what is wrong.
  [[noreturn]] void damaged(const std::string& reason) const {
    throw DamagedFile(name_, items_, reason);
  }
  const std::string& fileName() const { return name_; }

 private:
  std::string name_;
  RecordParser parser_;
  int items_ = 0;
};

class DataFiles;

class RecordWriter {
 public:
  RecordWriter(DataFiles& files, std::string name) : files_(files), name_(std::move(name)) {}
  void writeRecord(const std::vector<Field>& fields);
  // Replaces the file with the records written, ended by byte 26. Nothing
  // reaches the disk before this; a writer dropped unclosed writes nothing.
  void close();

 private:
  DataFiles& files_;
  std::string name_;
  std::string bytes_;
};

class DataFiles {
 public:
  DataFiles(Disk& disk, ErrorHandler& errors) : disk_(disk), errors_(errors) {}
  RecordReader openForReading(const std::string& name);
  RecordWriter openForWriting(const std::string& name) { return RecordWriter(*this, name); }
  void replaceWhole(const std::string& name, const std::string& bytes);
  Disk& disk() { return disk_; }
  ErrorHandler& errorHandler() { return errors_; }

 private:
  Disk& disk_;
  ErrorHandler& errors_;
};

// The free marker of a class or report slot: the single record "UNASSIGNED".
inline const std::string FREE_MARKER = "UNASSIGNED";
void writeFreeMarker(DataFiles& files, const std::string& name);

}  // namespace mrv
