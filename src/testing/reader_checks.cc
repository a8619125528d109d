#include "testing/reader_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "records/class_files.h"
#include "records/report_files.h"
#include "records/settings_file.h"
#include "storage/number_text.h"
#include "storage/record_syntax.h"
#include "testing/memory_disk.h"
#include "testing/records_rig.h"

namespace mrv {

namespace {

using Texts = std::vector<std::string>;

// A text as the files keep it.
std::string asWritten(std::string text) {
  for (char& c : text)
    if (c == '"') c = '\'';
  return text;
}

// --- the record reader

struct Item {
  bool isNumber;
  std::string text;
  float number;
};

// A number's written form is its number text, made once per item: it costs
// more than all the reading.
Field fieldOf(const Item& item) { return item.isNumber ? Field(item.number) : Field(item.text); }

// Plan 0 reads texts only, plan 1 numbers only, plan 2 two texts and a
// number in turn, as the layouts mix them. An input's length picks its plan,
// so that a mutation may try the same bytes another way.
bool readsNumber(int plan, size_t index) { return plan == 1 || (plan == 2 && index % 3 == 2); }

std::string readItems(const std::string& bytes, int plan, std::vector<Item>* items) {
  RecordParser parser(bytes);
  for (size_t reads = 0;; ++reads) {
    if (reads > bytes.size() + 1) return "reading does not end";
    Item item{readsNumber(plan, reads), "", 0};
    const bool read = item.isNumber ? parser.readNumber(&item.number) : parser.readString(&item.text);
    if (read) items->push_back(item);
    else if (parser.atEnd()) return "";
    // An item that is not a number is passed over, as a reader does.
  }
}

std::string readBack(const std::vector<Item>& items) {
  std::string written;
  std::vector<float> numbers;
  for (const Item& item : items) {
    const Field field = fieldOf(item);
    written += encodeRecord({field});
    if (item.isNumber) numbers.push_back(std::strtof(field.encoded.c_str(), nullptr));
  }
  RecordParser parser(written + END_OF_FILE_MARK);
  size_t nextNumber = 0;
  for (const Item& item : items) {
    if (item.isNumber) {
      // The whole number text is one item, and it reads as what it says.
      float number = 0;
      if (!parser.readNumber(&number) || number != numbers[nextNumber++])
        return "a number written back does not read back: " + numberText(item.number);
    } else {
      std::string text;
      if (!parser.readString(&text) || text != asWritten(item.text))
        return "a text written back does not read back: " + item.text;
    }
  }
  return parser.atEnd() ? "" : "more items read back than were written";
}

// --- the loaders

Texts textsOf(const SettingsRecord& settings) {
  Texts texts{settings.schoolName, settings.teacherName, settings.academicYear, settings.telephone};
  for (int i = 1; i <= MAX_TEXT_LINES; ++i) texts.push_back(settings.textLines[i]);
  for (int i = 1; i <= MAX_COMMENTS; ++i) texts.push_back(settings.comments[i]);
  return texts;
}

Texts textsOf(const ClassRecord& record) {
  Texts texts{record.className};
  for (int c = 1; c <= MAX_CATEGORIES; ++c) texts.push_back(record.categoryName[c]);
  for (int i = 1; i <= record.studentCount; ++i) texts.push_back(record.studentName[i]);
  return texts;
}

// What a loaded report set put into memory.
Texts textsOf(const OpenRecords& state) {
  const ReportSet& set = state.reportSet;
  Texts texts = textsOf(state.settings);
  texts.reserve(texts.size() + 64 + MAX_STUDENTS * (3 + MAX_COMMENTS + MAX_CATEGORIES * MAX_GRADES));
  Texts classTexts = textsOf(state.classRecord);
  texts.insert(texts.end(), classTexts.begin(), classTexts.end());
  texts.insert(texts.end(), {set.reportDate, set.storedSchoolName, set.storedTeacherName});
  for (int i = 1; i <= state.classRecord.studentCount; ++i) {
    const StudentReport& report = set.students[i];
    texts.insert(texts.end(),
                 {statusText(report.status), report.additionalComment1, report.additionalComment2});
    for (int j = 1; j <= MAX_COMMENTS; ++j) texts.push_back(report.commentMark[j] ? "*" : "");
    for (int c = 1; c <= MAX_CATEGORIES; ++c)
      for (int k = 1; k <= MAX_GRADES; ++k) texts.push_back(report.grades[c][k]);
  }
  return texts;
}

using Numbers = std::vector<float>;

Numbers numbersOf(const SettingsRecord&) { return {}; }
Numbers numbersOf(const ClassRecord& record) {
  Numbers numbers{static_cast<float>(record.studentCount)};
  for (int c = 1; c <= MAX_CATEGORIES; ++c) numbers.push_back(record.categoryWeight[c]);
  return numbers;
}
Numbers numbersOf(const OpenRecords& state) { return numbersOf(state.classRecord); }

// Seven significant digits cannot hold every single-precision value: a
// number far from the whole numbers the program writes may come back a unit
// of its last digit away.
bool nearlyEqual(const Numbers& back, const Numbers& loaded) {
  for (size_t i = 0; i < back.size(); ++i) {
    const float scale = std::max(std::fabs(back[i]), std::fabs(loaded[i]));
    if (std::fabs(back[i] - loaded[i]) > 2e-6f * scale) return false;
  }
  return true;
}

// Memory as it was before a load, every value set, so that any change shows.
SettingsRecord makeEarlierSettings() {
  SettingsRecord settings;
  settings.schoolName = settings.teacherName = settings.academicYear = settings.telephone = "before";
  for (int i = 1; i <= MAX_TEXT_LINES; ++i) settings.textLines[i] = "before";
  for (int i = 1; i <= MAX_COMMENTS; ++i) settings.comments[i] = "before";
  return settings;
}

ClassRecord makeEarlierClass() {
  ClassRecord record;
  record.className = "before";
  record.studentCount = MAX_STUDENTS;
  for (int c = 1; c <= MAX_CATEGORIES; ++c) {
    record.categoryName[c] = "before";
    record.categoryWeight[c] = 1;
  }
  for (int i = 1; i <= MAX_STUDENTS; ++i) record.studentName[i] = "before";
  return record;
}

OpenRecords makeEarlierState() {
  OpenRecords state;
  state.settings = makeEarlierSettings();
  state.classRecord = makeEarlierClass();
  state.reportSet.reportDate = state.reportSet.storedSchoolName = "before";
  state.reportSet.storedTeacherName = "before";
  // Each student's status and comments only: comparing the places left
  // empty costs far less, and a load that wrote a student changed these.
  for (StudentReport& report : state.reportSet.students) {
    report.status = ReportStatus::NoReport;
    report.additionalComment1 = report.additionalComment2 = "before";
  }
  return state;
}

// Made once: the readers alone are fast enough that making these for every
// input would cost more than the reading.
const SettingsRecord& earlierSettings() {
  static const SettingsRecord settings = makeEarlierSettings();
  return settings;
}
const ClassRecord& earlierClass() {
  static const ClassRecord record = makeEarlierClass();
  return record;
}
const OpenRecords& earlierState() {
  static const OpenRecords state = makeEarlierState();
  return state;
}

// The texts read back after a save: what was loaded, as the files keep it.
bool readBackAsWritten(const Texts& back, const Texts& loaded) {
  if (back.size() != loaded.size()) return false;
  for (size_t i = 0; i < back.size(); ++i)
    if (back[i] != asWritten(loaded[i])) return false;
  return true;
}

bool same(const SettingsRecord& a, const SettingsRecord& b) { return a == b; }
bool same(const ClassRecord& a, const ClassRecord& b) { return a == b; }
// What a report set's load may write.
bool same(const OpenRecords& a, const OpenRecords& b) {
  return a.settings == b.settings && a.classRecord == b.classRecord && a.reportSet == b.reportSet;
}

// Sets back what a load may have written. A report set writes only as many
// students as its file holds; setting back all the set's places would cost
// more than the loading. Anything else a load wrongly wrote stays, and the
// next damaged file shows it.
void setBack(SettingsRecord& record, const SettingsRecord& earlier) { record = earlier; }
void setBack(ClassRecord& record, const ClassRecord& earlier) { record = earlier; }
void setBack(OpenRecords& state, const OpenRecords& earlier) {
  const int count = state.classRecord.studentCount;
  state.settings = earlier.settings;
  state.classRecord = earlier.classRecord;
  state.todayDate = earlier.todayDate;
  ReportSet& set = state.reportSet;
  set.reportFileName = earlier.reportSet.reportFileName;
  set.reportDate = earlier.reportSet.reportDate;
  set.storedSchoolName = earlier.reportSet.storedSchoolName;
  set.storedTeacherName = earlier.reportSet.storedTeacherName;
  for (int i = 1; i <= count; ++i) set.students[i] = earlier.reportSet.students[i];
}

// A record to load into, kept from input to input: making and copying a
// whole report set costs more than reading one. It holds what memory held
// before whenever a load starts: a damaged file must leave it so, and after
// a load that succeeded it is set back.
template <typename Record>
class LoadTarget {
 public:
  explicit LoadTarget(const Record& earlier) : earlier_(earlier), record_(earlier) {}
  // Returns "" with record() loaded, "damaged" when the file was, or the fault.
  template <typename Load>
  std::string load(Load load) {
    if (changed_) setBack(record_, earlier_);
    changed_ = true;
    try {
      load(record_);
    } catch (const DamagedFile&) {
      changed_ = !same(record_, earlier_);
      return changed_ ? "a damaged file changed memory" : "damaged";
    }
    return "";
  }
  Record& record() { return record_; }

 private:
  const Record& earlier_;
  Record record_;
  bool changed_ = false;
};

// Loaded again after a save, a record is what was loaded; only a double
// quote, which the files cannot hold, has become an apostrophe, and a
// number may be as near as its written digits allow.
template <typename Record>
bool loadsBack(const Record& again, const Record& loaded) {
  return same(again, loaded) || (readBackAsWritten(textsOf(again), textsOf(loaded)) &&
                                 nearlyEqual(numbersOf(again), numbersOf(loaded)));
}

}  // namespace

std::string checkRecordReader(const std::string& bytes) {
  std::vector<Item> items;
  std::string fault = readItems(bytes, static_cast<int>(bytes.size() % 3), &items);
  return fault.empty() ? readBack(items) : fault;
}

std::string checkSettingsLoader(const std::string& bytes) {
  MemoryDisk disk;
  NoDiskFaults handler;
  DataFiles files(disk, handler);
  disk.put(SETTINGS_FILE, bytes);
  static LoadTarget<SettingsRecord> loaded(earlierSettings()), again(earlierSettings());
  auto load = [&](SettingsRecord& settings) { loadSettings(files, settings); };
  std::string outcome = loaded.load(load);
  if (!outcome.empty()) return outcome == "damaged" ? "" : outcome;
  saveSettings(files, loaded.record());
  if (!again.load(load).empty()) return "saved settings do not load";
  return loadsBack(again.record(), loaded.record()) ? "" : "saved settings load otherwise";
}

std::string checkClassLoader(const std::string& bytes) {
  MemoryDisk disk;
  NoDiskFaults handler;
  DataFiles files(disk, handler);
  disk.put(classFileName(1), bytes);
  static LoadTarget<ClassRecord> loaded(earlierClass()), heading(earlierClass()),
      again(earlierClass());
  bool assigned = false;
  std::string outcome =
      loaded.load([&](ClassRecord& record) { assigned = loadClassFile(files, ClassSlot::of(1), record); });
  if (!outcome.empty()) return outcome == "damaged" ? "" : outcome;
  const ClassRecord& record = loaded.record();
  if (readClassTitle(files, ClassSlot::of(1)) != record.className) return "the title is not the class name";
  bool headingAssigned = false;
  heading.load([&](ClassRecord& r) { headingAssigned = loadClassHeading(files, ClassSlot::of(1), r); });
  if (headingAssigned != assigned || heading.record().className != record.className)
    return "the heading alone loads otherwise";
  if (!assigned) return record.className == FREE_MARKER ? "" : "a free slot without its marker";
  writeNewClassFile(files, ClassSlot::of(2), record);
  if (!again.load([&](ClassRecord& r) { loadClassFile(files, ClassSlot::of(2), r); }).empty())
    return "a saved class does not load";
  return loadsBack(again.record(), record) ? "" : "a saved class loads otherwise";
}

std::string checkReportLoader(const std::string& bytes) {
  MemoryDisk disk;
  NoDiskFaults handler;
  DataFiles files(disk, handler);
  disk.put(reportFileName(1, 1), bytes);
  static LoadTarget<OpenRecords> loaded(earlierState()), again(earlierState());
  auto load = [&](int set) {
    return [&, set](OpenRecords& state) {
      loadReportSet(files, ClassSlot::of(1), SetSlot::of(set), state);
    };
  };
  std::string outcome = loaded.load(load(1));
  if (!outcome.empty()) return outcome == "damaged" ? "" : outcome;
  OpenRecords& state = loaded.record();
  if (probeReportSlot(files, ClassSlot::of(1), SetSlot::of(1)) != state.reportSet.reportDate)
    return "the probe is not the report date";
  // Saved as the set was stamped, by the school and teacher it names; then
  // memory is as the load left it again.
  state.todayDate = state.reportSet.reportDate;
  state.settings.schoolName = state.reportSet.storedSchoolName;
  state.settings.teacherName = state.reportSet.storedTeacherName;
  state.reportSet.reportFileName = reportFileName(1, 2);
  saveReportSet(files, state, false);
  state.settings.schoolName = earlierState().settings.schoolName;
  state.settings.teacherName = earlierState().settings.teacherName;
  state.reportSet.reportFileName = earlierState().reportSet.reportFileName;
  if (!again.load(load(2)).empty()) return "a saved report set does not load";
  return loadsBack(again.record(), state) ? "" : "a saved report set loads otherwise";
}

}  // namespace mrv
