#include "pty/pseudo_terminal.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mrv::pty {

namespace {

// No program writes this to a terminal; the terminal passes it unchanged.
constexpr std::string_view SETTLED_MARK = "\x1b[?merivane-settled]";

// This process's environment with the command's settings over it.
std::vector<std::string> environmentFor(const Command& command) {
  std::vector<std::string> settings;
  for (char** entry = environ; *entry; ++entry) {
    std::string setting = *entry;
    std::string name = setting.substr(0, setting.find('='));
    bool replaced = false;
    for (const auto& [overridden, value] : command.environment) replaced |= overridden == name;
    if (!replaced) settings.push_back(setting);
  }
  for (const auto& [name, value] : command.environment) settings.push_back(name + "=" + value);
  return settings;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

PseudoTerminal::PseudoTerminal(const Command& command) {
  // Everything the child needs is made before fork: after it, only
  // async-signal-safe calls.
  std::vector<std::string> arguments = command.arguments;
  std::vector<std::string> settings = environmentFor(command);
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(settings);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(command.rows);
  size.ws_col = static_cast<unsigned short>(command.columns);
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    if (chdir(command.directory.c_str()) != 0) _exit(126);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  fcntl(master_, F_SETFD, FD_CLOEXEC);
}

PseudoTerminal::~PseudoTerminal() {
  if (!status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(master_);
  if (slave_ >= 0) close(slave_);
}

void PseudoTerminal::send(std::string_view keys) {
  sentAt_ = Clock::now();
  while (!keys.empty()) {
    ssize_t n = write(master_, keys.data(), keys.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot type into the pseudo-terminal");
    keys.remove_prefix(static_cast<size_t>(n));
  }
}

bool PseudoTerminal::readSome(std::chrono::microseconds wait, std::string* output) {
  // A wait in microseconds: the settling of a key is measured finer than
  // poll's milliseconds.
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(master_, &readable);
  timeval timeout{static_cast<time_t>(wait.count() / 1000000),
                  static_cast<suseconds_t>(wait.count() % 1000000)};
  int ready = select(master_ + 1, &readable, nullptr, nullptr, &timeout);
  if (ready <= 0) return false;
  char buffer[65536];
  ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) {
    // The program closed the terminal (it ended): nothing more will come.
    if (n < 0 && errno == EINTR) return true;
    return false;
  }
  lastByteAt_ = Clock::now();
  output->append(buffer, static_cast<size_t>(n));
  return true;
}

std::string PseudoTerminal::settle(milliseconds quiet, milliseconds firstByte) {
  std::string output;
  if (!readSome(firstByte, &output)) return output;
  while (readSome(quiet, &output)) {
  }
  return output;
}

int PseudoTerminal::unreadInput() {
  if (slave_ < 0) {
    const char* name = ptsname(master_);
    slave_ = name ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (slave_ < 0) throw std::runtime_error("cannot open the pseudo-terminal's other end");
  }
  int unread = 0;
  if (ioctl(slave_, FIONREAD, &unread) != 0) return 0;
  return unread;
}

bool PseudoTerminal::typeAndSettle(std::string_view keys, std::string* output,
                                   milliseconds limit) {
  const long readBefore = bytesReadBy(pid_);
  send(keys);
  return settleAfter(readBefore, output, limit);
}

bool PseudoTerminal::waitUntilSettled(std::string* output, milliseconds limit) {
  return settleAfter(-1, output, limit);
}

bool PseudoTerminal::settleAfter(long readBefore, std::string* output, milliseconds limit) {
  std::string written;
  const Clock::time_point end = Clock::now() + limit;
  bool settled = false;
  while (!settled && Clock::now() < end) {
    // Typed bytes reach the program's input queue a moment after the
    // write: until its count of bytes read has moved, a program blocked in
    // a read has not seen them yet.
    settled = bytesReadBy(pid_) > readBefore && unreadInput() == 0 && waitingInRead(pid_);
    if (!readSome(std::chrono::microseconds(settled ? 0 : 50), &written) && waitExit(milliseconds(0))) break;
  }
  // What it wrote before it blocked may still be on its way through the
  // terminal. A mark sent after it from the terminal's other end comes
  // through the same queue, so once the mark is read, all of it is.
  if (settled) {
    ssize_t sent;
    do {
      sent = write(slave_, SETTLED_MARK.data(), SETTLED_MARK.size());
    } while (sent < 0 && errno == EINTR);
    settled = sent == static_cast<ssize_t>(SETTLED_MARK.size());
    const size_t from = written.size();
    while (settled && written.find(SETTLED_MARK, from) == std::string::npos) {
      if (Clock::now() >= end || (!readSome(milliseconds(10), &written) && waitExit(milliseconds(0))))
        settled = false;
    }
    if (settled) written.erase(written.find(SETTLED_MARK, from), SETTLED_MARK.size());
  }
  if (output) *output = std::move(written);
  return settled;
}

bool PseudoTerminal::drainUntilReadable(int descriptor, std::chrono::microseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  bool programWrites = true;  // until its end of the terminal is closed
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    fd_set readable;
    FD_ZERO(&readable);
    if (descriptor >= 0) FD_SET(descriptor, &readable);
    if (programWrites) FD_SET(master_, &readable);
    timeval timeout{static_cast<time_t>(left.count() / 1000000),
                    static_cast<suseconds_t>(left.count() % 1000000)};
    const int ready = select(std::max(descriptor, master_) + 1, &readable, nullptr, nullptr, &timeout);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return false;
    if (descriptor >= 0 && FD_ISSET(descriptor, &readable)) return true;
    if (programWrites && FD_ISSET(master_, &readable)) {
      std::string dropped;
      programWrites = readSome(std::chrono::microseconds(0), &dropped);
      if (!programWrites && waitExit(milliseconds(0))) return false;
    }
  }
}

bool PseudoTerminal::readUntil(std::string_view text, milliseconds limit, std::string* output) {
  std::string read;
  const Clock::time_point end = Clock::now() + limit;
  while (read.find(text) == std::string::npos) {
    auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    if (!readSome(left, &read) && Clock::now() < end) {
      // An ended program gives an end of file at once; do not spin on it.
      if (waitExit(milliseconds(0))) break;
    }
  }
  bool found = read.find(text) != std::string::npos;
  if (output) *output = std::move(read);
  return found;
}

void PseudoTerminal::killNow() {
  if (status_) return;
  kill(pid_, SIGKILL);
  int status = 0;
  rusage usage{};
  if (wait4(pid_, &status, 0, &usage) == pid_) usage_ = usage;
  status_ = 128 + SIGKILL;
}

std::optional<int> PseudoTerminal::waitExit(milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (!status_) {
    int status = 0;
    rusage usage{};
    pid_t done = wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) {
      usage_ = usage;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (Clock::now() >= end) break;
    // Keep the terminal drained so that a program writing at its end is not
    // held up by a full buffer.
    std::string ignored;
    readSome(milliseconds(10), &ignored);
  }
  return status_;
}

long bytesReadBy(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  long value = 0;
  while (io >> name >> value)
    if (name == "rchar:") return value;
  return -1;
}

bool waitingInRead(pid_t pid) {
  // The system call under way and its first argument: read(0, ...).
  std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
  std::string number, descriptor;
  return syscall >> number >> descriptor && number == std::to_string(SYS_read) &&
         descriptor == "0x0";
}

ProcessUsage usageOf(pid_t pid) {
  ProcessUsage usage;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line) || line.find(')') == std::string::npos) return usage;
  // Fields after the command name, which is in parentheses and may hold blanks.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) user = std::atol(field.c_str());
    if (index == 15) {
      system = std::atol(field.c_str());
      break;
    }
  }
  usage.ticks = user + system;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  while (std::getline(status, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
        line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      usage.wakeUps += std::atol(line.substr(line.find(':') + 1).c_str());
  }
  return usage;
}

}  // namespace mrv::pty
