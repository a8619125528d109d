/*
 * Collects the text of a print run in memory and hands it to an external command as one job.
 * send() just appends to pending_; endJob() tidies the form feeds, builds the argument list,
 * starts the command with a pipe as its standard input and waits for it to exit. The text is
 * dropped after a success alone, so calling endJob() again after a fault sends the same job once
 * more.
 */
#include "shell/console/lp_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "storage/error_handler.h"

extern char** environ;

namespace mrv {

int LpPrinter::send(std::string_view bytes) {
  pending_.append(bytes);
  return 0;
}

std::string LpPrinter::spoolText(const std::string& output) {
  std::string text;
  for (size_t i = 0; i < output.size(); ++i) {
    text += output[i];
    // One line end goes per form feed: a\f\n\nb becomes a\f\nb.
    if (output[i] == '\f' && i + 1 < output.size() && output[i + 1] == '\n') ++i;
  }
  return text;
}

std::vector<std::string> LpPrinter::arguments(const std::string& title) const {
  std::vector<std::string> list;
  if (!queue_.empty()) list.insert(list.end(), {"-d", queue_});
  list.insert(list.end(), {"-t", title.empty() ? "Merivane" : title, "-"});
  return list;
}

namespace {

// Runs `command` with `arguments`, feeding it `input`; no shell in between.
// Its own output is thrown away: it would land on the full-screen display.
int runWithInput(const std::string& command, const std::vector<std::string>& arguments,
                 const std::string& input) {
  int pipeEnds[2];
  // Close-on-exec keeps the child from inheriting the write end; holding that, it would never see
  // the end of its own input.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return errors::DEVICE_UNAVAILABLE;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(command.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, command.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[0]);
  if (spawned != 0) {
    close(pipeEnds[1]);
    return errors::DEVICE_UNAVAILABLE;
  }
  // lp may stop reading early; that must not end this program.
  void (*previous)(int) = signal(SIGPIPE, SIG_IGN);
  size_t done = 0;
  while (done < input.size()) {
    ssize_t n = write(pipeEnds[1], input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Closing comes before the wait: a command that reads to the end of its input would not exit
  // while this end is open, and waitpid would not return.
  close(pipeEnds[1]);
  signal(SIGPIPE, previous);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A command that exits with 0 but stopped reading before all the input was written still counts
  // as failed.
  bool ok = done == input.size() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ok ? 0 : errors::DEVICE_UNAVAILABLE;
}

}  // namespace

int LpPrinter::endJob(const std::string& title) {
  if (pending_.empty()) return 0;
  int error = runWithInput(command_, arguments(title), spoolText(pending_));
  if (error == 0) pending_.clear();
  return error;
}

}  // namespace mrv
