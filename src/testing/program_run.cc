/*
 * Runs the program as a child process in a scratch tree under /tmp and collects its exit status
 * and output through files. The constructor makes the tree and, if asked, runs "init" there; a
 * test then puts files, runs commands and compares contents or snapshots until the destructor
 * deletes the tree. Output and home lie beside "data", so a snapshot does not see them.
 */
#include "testing/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "storage/data_folder_lock.h"

namespace mrv {

namespace fs = std::filesystem;

namespace {

std::string readWhole(const std::string& path) {
  // A file that cannot be opened gives an empty string, the same as an empty file; exists tells
  // them apart.
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

DataDirectory::DataDirectory(std::string binary, bool installed) : binary_(std::move(binary)) {
  char pattern[] = "/tmp/merivane-run-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the path is taken from the array afterwards.
  if (!mkdtemp(pattern)) throw std::runtime_error("no scratch directory");
  path_ = pattern;
  fs::create_directory(path_ + "/data");
  if (installed && run({"init"}).status != 0) throw std::runtime_error("init failed");
}

DataDirectory::~DataDirectory() { fs::remove_all(path_); }

// The program's own output files live beside the data directory, not in it.
ProgramRun DataDirectory::run(const std::vector<std::string>& arguments) const {
  const std::string outPath = path_ + "/stdout", errPath = path_ + "/stderr";
  std::vector<std::string> words = {binary_};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of `words`, which must not change or go away before
  // execv.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 126 stands for a failed setup and 127 below for a failed execv; the caller sees either as an
    // ordinary exit status. _exit keeps the child from running the test process's exit handlers or
    // flushing its copied buffers.
    if (in < 0 || out < 0 || err < 0 || chdir((path_ + "/data").c_str()) != 0) _exit(126);
    dup2(in, 0), dup2(out, 1), dup2(err, 2);
    setenv("TERM", "dumb", 1);
    // A home of its own, so that no config file or data folder of the
    // person running the tests has a say.
    setenv("HOME", (path_ + "/home").c_str(), 1);
    // Where set, these would take precedence over the folders derived from HOME.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    // Called after the chdir, so a relative binary path would be looked up from the data
    // directory.
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramRun result;
  int status = 0;
  // A failed fork or a child ended by a signal leaves the status at -1.
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  result.out = readWhole(outPath);
  result.err = readWhole(errPath);
  return result;
}

void DataDirectory::put(const std::string& name, const std::string& bytes) const {
  const fs::path file = fs::path(path_) / "data" / name;
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are written out before a
  // later run.
  std::ofstream(file, std::ios::binary) << bytes;
}

void DataDirectory::putInHome(const std::string& name, const std::string& bytes) const {
  const fs::path file = fs::path(path_) / "home" / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string DataDirectory::contents(const std::string& name) const {
  return readWhole(path_ + "/data/" + name);
}

bool DataDirectory::exists(const std::string& name) const {
  return fs::exists(path_ + "/data/" + name);
}

std::map<std::string, std::string> DataDirectory::snapshot() const {
  std::map<std::string, std::string> files;
  const fs::path root = fs::path(path_) / "data";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).string();
    if (name == LOCK_FILE) continue;  // it holds nothing, and every writer makes it
    // Folders get an entry too, so even an empty one that appears or vanishes makes two snapshots
    // differ.
    files[name] = entry.is_regular_file() ? readWhole(entry.path()) : "(folder)";
  }
  return files;
}

}  // namespace mrv
