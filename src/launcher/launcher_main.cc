// merivane-window: what the desktop menu runs. It opens the desktop's
// terminal at the screens' size with the program in it, since a terminal
// the desktop opens by itself is usually a row short. No shell is run: the
// terminal is executed with an argument list.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "launcher/terminal_choice.h"

namespace {

std::optional<std::string> realPathOf(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

std::optional<std::string> executable(const std::string& path) {
  if (::access(path.c_str(), X_OK) != 0) return std::nullopt;
  return realPathOf(path);
}

std::optional<std::string> findProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return executable(name);
  const char* path = std::getenv("PATH");
  std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type colon = folders.find(':', start);
    const std::string folder = folders.substr(start, colon - start);
    if (!folder.empty())
      if (std::optional<std::string> found = executable(folder + "/" + name)) return found;
    if (colon == std::string::npos) return std::nullopt;
    start = colon + 1;
  }
}

// The program beside the launcher in a build folder, else where the
// installation puts it relative to the launcher's own folder.
std::optional<std::string> findMerivane() {
  const std::optional<std::string> self = realPathOf("/proc/self/exe");
  if (!self) return std::nullopt;
  const std::string folder = self->substr(0, self->rfind('/') + 1);
  if (std::optional<std::string> beside = executable(folder + "merivane")) return beside;
  return executable(folder + MERIVANE_PROGRAM_FROM_LAUNCHER);
}

int fail(const std::string& message) {
  std::fprintf(stderr, "merivane-window: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main() {
  const std::optional<std::string> program = findMerivane();
  if (!program) return fail("the merivane program is not installed beside this launcher");
  const std::optional<std::string> terminal = mrv::chooseTerminal(findProgram);
  if (!terminal)
    return fail("no terminal program is installed; run merivane in a terminal of at least "
                "80 x 25");
  std::vector<std::string> arguments = mrv::terminalArguments(*terminal, *program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(terminal->c_str(), argv.data());
  return fail(*terminal + " could not be started: " + std::strerror(errno));
}
