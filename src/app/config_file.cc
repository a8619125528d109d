#include "app/config_file.h"

#include <unistd.h>

#include <cerrno>

#include "app/command_line.h"
#include "storage/fault.h"
#include "storage/shown_text.h"
#include "storage/letter_case.h"
#include "storage/small_file.h"
#include "storage/trimmed.h"

namespace mrv {

namespace {

// A config file written on another system may end its lines in CR LF.
const char* const BLANKS = " \t\r";

// Carries only the words of the fault; parseConfigFile catches it and puts the line number in
// front.
struct BadLine {
  std::string what;
};

// A printer is named as on the command line; a "pdf:" folder and a file may
// begin with "~".
PrintDestination printerValue(const std::string& written, const std::string& home) {
  // "pdf: ~/Reports" means the folder, not one whose name begins with a
  // blank; a queue's name has no blanks either.
  std::string value = written;
  for (const char* prefix : {"pdf:", "lp:"})
    if (value.starts_with(prefix))
      value = prefix + trimmed(value.substr(std::string(prefix).size()), BLANKS);
  DestinationParse parsed = parseDestination(value);
  if (!parsed.destination) throw BadLine{"printer " + parsed.problem};
  PrintDestination destination = *parsed.destination;
  if (destination.kind != PrintDestination::Kind::Queue)
    destination.place = expandHome(destination.place, home);
  return destination;
}

// Keys are matched whatever their letter case: "Printer = lp" is meant.
void take(ConfigFile& config, const std::string& writtenKey, const std::string& value, int line,
          const std::string& home) {
  const std::string key = lowerCase(writtenKey);
  if (key == "printer") {
    config.printer = printerValue(value, home);
  } else if (key == "paper") {
    config.paper = paperNamed(value);
    if (!config.paper) throw BadLine{"paper takes a4 or letter, not \"" + value + "\""};
  } else if (key == "data") {
    if (value.empty()) throw BadLine{"data needs a folder"};
    config.data = expandHome(value, home);
  } else if (key == "blank-grades") {
    if (value != "skip" && value != "zero")
      throw BadLine{"blank-grades takes skip or zero, not \"" + value + "\""};
    config.blankGrades = value == "skip" ? BlankGrades::Skip : BlankGrades::Zero;
  } else if (key == "pdf-per-student") {
    if (value != "yes" && value != "no")
      throw BadLine{"pdf-per-student takes yes or no, not \"" + value + "\""};
    config.pdfPerStudent = value == "yes";
    config.pdfPerStudentLine = line;
  } else {
    throw BadLine{"unknown key \"" + writtenKey + "\""};
  }
}

}  // namespace

std::string expandHome(const std::string& path, const std::string& home) {
  if (path == "~") return home;
  // substr(1) drops the "~" but keeps the slash, so "~/a" under "/home/pat" gives "/home/pat/a".
  if (path.starts_with("~/")) return home + path.substr(1);
  return path;
}

ConfigReading parseConfigFile(const std::string& text, ConfigKeys keys, const std::string& home) {
  ConfigReading reading;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start), BLANKS);
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    try {
      const size_t equals = line.find('=');
      if (equals == std::string::npos) throw BadLine{"not a line of the form key = value"};
      const std::string key = trimmed(line.substr(0, equals), BLANKS);
      if (keys == ConfigKeys::ForCommands && lowerCase(key) != "data" &&
          lowerCase(key) != "blank-grades")
        continue;
      take(reading.config, key, trimmed(line.substr(equals + 1), BLANKS), lineNumber, home);
    } catch (const BadLine& bad) {
      reading.fault = "line " + std::to_string(lineNumber) + ": " + bad.what;
      return reading;
    }
  }
  return reading;
}

// The key, the value and the path are the user's text, shown without the
// control bytes that a terminal would act on.
std::string configFaultMessage(const std::string& path, const std::string& fault) {
  return "merivane: " + shownText(path + (fault.starts_with("line ") ? ", " : ": ") + fault);
}

Merge mergeConfigFile(const ConfigFile& config, CommandLine& line, std::string* fault) {
  if (!line.printerGiven && config.printer) line.printer = *config.printer;
  if (!line.paperGiven && config.paper) line.paper = *config.paper;
  if (!line.pdfPerStudentGiven && config.pdfPerStudent) line.pdfPerStudent = *config.pdfPerStudent;
  if (!line.pdfPerStudent || line.printer.kind == PrintDestination::Kind::PdfFolder)
    return Merge::Done;
  if (line.pdfPerStudentGiven) {
    *fault = "--pdf-per-student needs --printer pdf:DIR";
    return Merge::WrongCommandLine;
  }
  // The file's choice gives way to a printer chosen on the command line.
  if (line.printerGiven) {
    line.pdfPerStudent = false;
    return Merge::Done;
  }
  *fault = "line " + std::to_string(config.pdfPerStudentLine) +
           ": pdf-per-student = yes needs printer = pdf:DIR";
  return Merge::WrongConfigFile;
}

namespace {

// The folder on the way to `path` that cannot be searched, which is the
// real reason a file below it cannot be opened; `path` itself when each
// can be.
std::string unsearchableFolderOf(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (access(folder.c_str(), X_OK) != 0) return folder;
  }
  return path;
}

std::string openFault(int errnoValue, const std::string& path) {
  return faultWords(errnoValue, errnoValue == EACCES ? unsearchableFolderOf(path) : path);
}

}  // namespace

// Read as a class list is: opened without blocking, so that a FIFO cannot
// hang every start, and only a plain file, of a bounded size.
ConfigReading readConfigFile(const std::string& path, ConfigKeys keys, const std::string& home) {
  // Far more than any config needs; a larger file is no config file.
  constexpr std::size_t LARGEST = 64 * 1024;
  ConfigReading reading;
  const SmallFile file = readSmallFile(path, LARGEST);
  switch (file.kind) {
    case SmallFile::Kind::Read:
      return parseConfigFile(file.text, keys, home);
    case SmallFile::Kind::Missing:
      return reading;
    case SmallFile::Kind::Folder:
      reading.fault = "it is a folder, not a file";
      break;
    case SmallFile::Kind::Fifo:
      reading.fault = "it is a FIFO, not a plain file";
      break;
    case SmallFile::Kind::Device:
      reading.fault = "it is a device, not a plain file";
      break;
    case SmallFile::Kind::TooLarge:
      reading.fault = "the file is too large";
      break;
    case SmallFile::Kind::Failed:
      reading.fault = openFault(file.error, path);
      break;
  }
  return reading;
}

}  // namespace mrv
