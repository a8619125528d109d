// Fuzzes one reader alone, many times faster than driving the screens: the
// record reader, the loader of the settings, a class or a report set, or the
// import of a class list. FUZZ_CHECK names the check (testing/reader_checks.h
// or testing/class_list_checks.h) that gets the bytes; a rule that fails is
// reported and aborts the run.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testing/class_list_checks.h"
#include "testing/reader_checks.h"

#ifndef FUZZ_CHECK
#define FUZZ_CHECK checkRecordReader
#endif

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string fault = mrv::FUZZ_CHECK(std::string(reinterpret_cast<const char*>(data), size));
  if (fault.empty()) return 0;
  std::fprintf(stderr, "FAULT: %s\n", fault.c_str());
  std::abort();
}
