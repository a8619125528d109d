#include "app/start_recovery.h"

#include "deletion/erasing.h"
#include "deletion/single_deletion.h"
#include "exchange/archive_commands.h"
#include "exchange/command_errors.h"
#include "print_destinations/pdf_run_record.h"
#include "storage/data_archive.h"
#include "storage/disk.h"
#include "storage/file_names.h"
#include "storage/file_places.h"

namespace mrv {

namespace {

// A restore cut short has put back files the deletion would free, and has
// taken its marker away; so this comes after it.
std::string finishDeletion(DirectoryDisk& disk) {
  ThrowingHandler handler;
  DataFiles files(disk, handler);
  try {
    return finishInterruptedDeletion(files);
  } catch (const DiskFault& fault) {
    throw CommandFailed("deleting a class was cut short and cannot be finished: " +
                        faultText(fault.error));
  } catch (const DamagedFile&) {
    throw CommandFailed("deleting a class was cut short and cannot be finished: " +
                        DELETING_MARKER + " is not a plain file");
  }
}

}  // namespace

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
  const std::string deleted = finishDeletion(disk);
  if (!deleted.empty()) *notice += (notice->empty() ? "" : " ") + deletionFinishedNotice(deleted);
  return "";
}

// Its archive was made before the marker was written, so only the erasing
// is left to do.
ScreenId FinishInterruptedErasingScreen(Program& program) {
  if (!program.files.disk().exists(ERASING_MARKER)) return ScreenId::Title;
  program.console.clearScreen();
  showDeletingNotice(program.console);
  eraseClassesAndReports(program);
  program.state.startNotice = ERASING_FINISHED_NOTICE;
  return ScreenId::Title;
}

}  // namespace mrv
