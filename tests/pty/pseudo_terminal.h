// A program running in a pseudo-terminal of its own, for the tests and the
// benchmark that drive the real program: what it sends to a terminal, how
// fast, and what it leaves behind when it is killed.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mrv::pty {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Command {
  std::vector<std::string> arguments;  // the program and its arguments
  std::string directory = ".";
  // Set in the child's environment, over what it inherits.
  std::vector<std::pair<std::string, std::string>> environment;
  int rows = 25;
  int columns = 80;
};

class PseudoTerminal {
 public:
  explicit PseudoTerminal(const Command& command);
  // Kills the program if it still runs.
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // Types bytes as the keyboard would; the time is kept for sentAt().
  void send(std::string_view keys);
  // Everything the program writes from now until it has been silent for
  // `quiet`. Waits up to `firstByte` for it to start; empty if it never does.
  std::string settle(milliseconds quiet, milliseconds firstByte = milliseconds(5000));
  // Types `keys` and reads everything the program writes until it has
  // read them all and waits in a read of the keyboard for more: the screen
  // is settled, with no guess at how long a quiet spell must be. False if
  // `limit` passes or the program ends first.
  bool typeAndSettle(std::string_view keys, std::string* output = nullptr,
                     milliseconds limit = milliseconds(10000));
  // The same without typing: reads until the program waits in a read of
  // the keyboard with nothing typed left unread, such as a fresh start at
  // its first screen.
  bool waitUntilSettled(std::string* output = nullptr, milliseconds limit = milliseconds(10000));
  // Keeps reading (and dropping) what the program writes, so that it never
  // waits on a full terminal, until `descriptor` can be read. False if
  // `limit` passes or the program ends first; with a descriptor of -1,
  // drains until then.
  bool drainUntilReadable(int descriptor, std::chrono::microseconds limit);
  // Reads until the output read by this call holds `text`; false on timeout.
  bool readUntil(std::string_view text, milliseconds limit, std::string* output = nullptr);
  // The exit status once the program ended, nothing if it runs past `limit`.
  std::optional<int> waitExit(milliseconds limit);
  // SIGKILL at once, and the program reaped.
  void killNow();

  pid_t pid() const { return pid_; }
  // The processor time and memory of the program, once it has ended.
  const std::optional<rusage>& usageAtExit() const { return usage_; }
  Clock::time_point sentAt() const { return sentAt_; }
  // When the last byte (of any read) arrived.
  Clock::time_point lastByteAt() const { return lastByteAt_; }

 private:
  // One read of what is there, waiting up to `wait`; false when nothing came.
  bool readSome(std::chrono::microseconds wait, std::string* output);
  // Bytes typed that the program has not read yet.
  int unreadInput();
  // Reads until the program has read more than `readBefore` bytes, has
  // read every byte typed and waits in a read of the keyboard.
  bool settleAfter(long readBefore, std::string* output, milliseconds limit);

  int slave_ = -1;  // opened on first need, to see the program's input queue
  std::optional<rusage> usage_;
  pid_t pid_ = -1;
  int master_ = -1;
  std::optional<int> status_;
  Clock::time_point sentAt_{};
  Clock::time_point lastByteAt_{};
};

// CPU clock ticks (user and system) and context switches of a running process.
struct ProcessUsage {
  long ticks = 0;
  long wakeUps = 0;
};
ProcessUsage usageOf(pid_t pid);

// The bytes the process has read so far, through any descriptor.
long bytesReadBy(pid_t pid);
// Whether the process is blocked reading its standard input.
bool waitingInRead(pid_t pid);

}  // namespace mrv::pty
