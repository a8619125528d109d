// A per-student PDF run is named as a whole. Its files are written aside
// first; then a record of the run's names goes into the data folder, and
// only then are the names given. A run killed between two namings is
// finished from the record by the next start, so that every complete page
// keeps its file and nothing of the run goes in silence.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mrv {

// In the data folder while a run's files are being named.
inline const std::string PDF_RUN_RECORD = "mrv3.naming";

// Row 25 of the first main menu, and standard output of a command that
// writes, after a start finished a run's naming.
inline const std::string PDF_NAMING_FINISHED_NOTICE =
    " Naming the PDF files of a print run was cut short; it is now finished.";

// Gives the aside file `aside` in `directory` the name `base`.pdf, or
// `base` (2).pdf and so on when that is taken, never replacing a file:
// 0 with the name in *given, or errno.
int giveFreePdfName(const std::string& directory, const std::string& aside,
                    const std::string& base, std::string* given);

// One file of a run: the aside file's name in the run's folder, and the
// name it is to get (without ".pdf").
struct RecordedPdf {
  std::string aside;
  std::string base;
};

// The record at `recordPath`, replaced whole: 0 or errno.
int writePdfRunRecord(const std::string& recordPath, const std::string& directory,
                      const std::vector<RecordedPdf>& files);
void removePdfRunRecord(const std::string& recordPath);

// Names every aside file of the run in the record that is still there,
// then removes the record. Returns PDF_NAMING_FINISHED_NOTICE when it
// named any, "" otherwise.
std::string finishRecordedPdfRun(const std::string& recordPath);

}  // namespace mrv
