#include "exchange/data_folder_writer.h"

#include "exchange/archive_commands.h"
#include "exchange/command_errors.h"
#include "printers/pdf_run_record.h"
#include "storage/data_archive.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "storage/file_places.h"

namespace mrv {

std::string DataFolderWriter::begin(const std::string& folder, std::string* notice) {
  if (std::string refusal = lock_.take(folder); !refusal.empty()) return refusal;
  // Only a writer holding the lock makes these, so none of them is another
  // copy's work in progress.
  DirectoryDisk disk(folder);
  // Finishing a step from a marker that is no plain file would skip it in
  // silence; the user decides instead.
  if (std::string strange = strangeMarkerMessage(disk); !strange.empty())
    throw CommandFailed(strange);
  // Before any PDF folder is cleared, so that the files of a run killed
  // while it was being named get their names.
  namingNotice_ = finishRecordedPdfRun(folder + "/" + PDF_RUN_RECORD);
  disk.removeStaleAsideFiles(dataFileNames());
  removeUnfinishedArchives(disk);
  *notice = finishUnfinishedRestore(folder);
  return "";
}

}  // namespace mrv
