#include "exchange/commands.h"

#include "app/start_recovery.h"
#include "exchange/command_errors.h"
#include "exchange/command_help.h"
#include "exchange/command_runs.h"
#include "storage/file_names.h"

namespace mrv {

namespace {

bool holdsNoDataFile(const std::string& dataDirectory) {
  DirectoryDisk disk(dataDirectory);
  return !disk.holdsAny(dataFileNames());
}

int run(const CommandEntry& entry, CommandArguments& arguments, const std::string& dataDirectory,
        BlankGrades blankGrades, std::ostream& out, std::ostream& err) {
  DirectoryDisk disk(dataDirectory);
  // Held until the command ends, so that the screens or another command
  // cannot write the same files meanwhile. Commands that only read need
  // none: every file is replaced whole, so they always read whole files.
  DataFolderWriter writer;
  if (entry.writes) {
    std::string notice;
    if (std::string refusal = writer.begin(dataDirectory, &notice); !refusal.empty()) {
      err << refusal << "\n";
      return 1;
    }
    if (!notice.empty()) out << notice << "\n";
    if (!writer.namingNotice().empty()) out << writer.namingNotice().substr(1) << "\n";
  }
  CommandRun command{disk, dataDirectory, arguments, out, err, blankGrades};
  return entry.run(command);
}

}  // namespace

int runCommand(const std::vector<std::string>& arguments, const CommandFolder& folder,
               BlankGrades blankGrades, std::ostream& out, std::ostream& err) {
  const CommandEntry& entry = *findCommand(arguments.at(0));
  CommandArguments rest(arguments);
  if (rest.wantsHelp()) {
    out << *commandHelp(entry.name);
    return 0;
  }
  // One line says that the folder is not the one meant, rather than a
  // line for each of its 46 missing files.
  if (entry.data == DataFolderUse::Found && holdsNoDataFile(folder.dataDirectory)) {
    err << "merivane: " << folder.emptyFolderRefusal << "\n";
    return 1;
  }
  try {
    return run(entry, rest, folder.dataDirectory, blankGrades, out, err);
  } catch (const UsageError& wrong) {
    err << "merivane: " << wrong.message << "\nusage: merivane " << entry.usage << "\n";
    return 2;
  } catch (const CommandFailed& failure) {
    err << "merivane: " << failure.what() << "\n";
  } catch (const DiskFault& fault) {
    err << "merivane: a data file cannot be read: " << faultText(fault) << "\n";
  } catch (const DamagedFile& damage) {
    err << "merivane: " << damage.fileName << " is damaged: " << damageText(damage) << "\n";
  }
  return 1;
}

}  // namespace mrv
