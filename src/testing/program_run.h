// Runs the real program on a scratch data directory, for the tests of the
// command-line commands: no terminal, standard input empty.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace mrv {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

class DataDirectory {
 public:
  // A fresh directory for the program `binary` (the tests know it as
  // MERIVANE_BINARY); with `installed`, a new installation is made there.
  explicit DataDirectory(std::string binary, bool installed = true);
  ~DataDirectory();
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;

  // The program with these arguments, run in the directory with TERM=dumb,
  // on which a full-screen start would fail, and with HOME the folder
  // "home" beside it.
  ProgramRun run(const std::vector<std::string>& arguments) const;

  const std::string& path() const { return path_; }
  // Writes a file below the directory's home, such as the config file.
  void putInHome(const std::string& name, const std::string& bytes) const;
  void put(const std::string& name, const std::string& bytes) const;
  std::string contents(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Every file below the directory (names relative to it) with its bytes.
  std::map<std::string, std::string> snapshot() const;

 private:
  std::string path_;
  std::string binary_;
};

}  // namespace mrv
