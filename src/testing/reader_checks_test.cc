/*
 * Replays stored inputs through the reader checks, where an empty result means every rule held.
 * The seed test lists each fuzzer's corpus folder, checks every file's bytes, then loads those
 * bytes from an in-memory disk if the reader has a loader. The findings test runs only the check,
 * on inputs kept in the source.
 */
#include "testing/reader_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "records/class_files.h"
#include "records/report_files.h"
#include "records/settings_file.h"
#include "testing/memory_disk.h"

namespace mrv {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
  // Binary mode keeps \r\n and \x1a as they are in the file; a file that cannot be opened gives
  // empty bytes.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> seeds(const std::string& fuzzer) {
  std::vector<fs::path> files;
  const fs::path corpus = fs::path(MERIVANE_SOURCE_DIR) / "fuzz/corpus" / fuzzer;
  // Throws if the folder is missing. The order of entries is unspecified, so no test may rest on
  // it.
  for (const auto& entry : fs::directory_iterator(corpus))
    files.push_back(entry.path());
  return files;
}

struct NoFaults : ErrorHandler {
  // FAIL records the failure and returns from this handler only, not from the test.
  void handle(int error) override { FAIL() << "disk error " << error; }
};

// The seeds are real files, as the program and other tools write them: each
// loads whole, and every rule of the fuzzers holds for it.
TEST(FuzzSeeds, EverySeedIsARealFileThatLoadsAndKeepsTheRules) {
  struct Reader {
    const char* fuzzer;
    std::string (*check)(const std::string&);
    void (*load)(DataFiles&);
  };
  const Reader readers[] = {
      {"settings_loader", checkSettingsLoader,
       [](DataFiles& files) {
         SettingsRecord settings;
         loadSettings(files, settings);
       }},
      {"class_loader", checkClassLoader,
       [](DataFiles& files) {
         ClassRecord record;
         loadClassFile(files, ClassSlot::of(1), record);
       }},
      {"report_loader", checkReportLoader,
       [](DataFiles& files) {
         // A slot that probes as free has no set to load, so such a seed rests on its check alone.
         if (probeReportSlot(files, ClassSlot::of(1), SetSlot::of(1)) == FREE_MARKER) return;
         OpenRecords state;
         loadReportSet(files, ClassSlot::of(1), SetSlot::of(1), state);
       }},
      {"record_reader", checkRecordReader, nullptr},
  };
  for (const Reader& reader : readers) {
    std::vector<fs::path> files = seeds(reader.fuzzer);
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_FALSE(files.empty()) << reader.fuzzer;
    for (const fs::path& path : files) {
      const std::string bytes = bytesOf(path);
      EXPECT_EQ(reader.check(bytes), "") << path;
      if (reader.load == nullptr) continue;
      // A new disk for each seed, so nothing stays from the one before.
      MemoryDisk disk;
      NoFaults handler;
      DataFiles files(disk, handler);
      // The same bytes go under all three names, so one loop serves every loader.
      for (const char* name : {"mrv3.dat", "class1", "class1.R1"}) disk.put(name, bytes);
      EXPECT_NO_THROW(reader.load(files)) << path;
    }
  }
}

// Inputs the fuzzers found that once broke a rule, each with why it held
// after all or what was mended.
TEST(FuzzFindings, InputsThatOnceBrokeARule) {
  struct Finding {
    std::string (*check)(const std::string&);
    // Made from a plain literal, so a \0 inside it would cut the input short.
    std::string bytes;
    const char* why;
  };
  const Finding findings[] = {
      {checkClassLoader,
       "\"M\",\"\",\"\",\"\",-1.0000003E+28,40,0,0\r\n\x1a",
       "a weight beyond what seven digits hold (-1.0000003E+28 reads back as "
       "-9.999999E+27): written and read again it is as near as its digits allow"},
  };
  for (const Finding& finding : findings) EXPECT_EQ(finding.check(finding.bytes), "") << finding.why;
}

}  // namespace
}  // namespace mrv
