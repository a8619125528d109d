#include "print_destinations/print_module_loader.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>

#include "print_module_build_id.h"

namespace mrv {

namespace {

constexpr char MODULE_FILE[] = "printing.so";

std::string realPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path real = std::filesystem::canonical(path, error);
  return error ? path : real.string();
}

struct Loaded {
  const PrintModule* module = nullptr;
  std::string problem;
};

Loaded load() {
  const std::string path =
      printModulePath(realPath("/proc/self/exe"), MERIVANE_PRINT_MODULE_FOLDER);
  // Resolved at once, so that a missing library is told now and not at the
  // first page.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    return {nullptr, reason != nullptr ? reason : path + ": cannot be opened"};
  }
  // Never closed: the ports it makes live as long as the program.
  const auto* buildId =
      static_cast<const char*>(dlsym(handle, MERIVANE_PRINT_MODULE_BUILD_ID_SYMBOL));
  auto entry =
      reinterpret_cast<const PrintModule* (*)()>(dlsym(handle, MERIVANE_PRINT_MODULE_ENTRY));
  if (entry == nullptr) return {nullptr, path + " is not merivane's printing module"};
  // The id before anything of the table, which another build may shape
  // differently.
  if (buildId == nullptr || std::strcmp(buildId, MERIVANE_PRINT_MODULE_BUILD_ID) != 0)
    return {nullptr, path + " belongs to another build of merivane"};
  const PrintModule* module = entry();
  if (module == nullptr) return {nullptr, path + " is not merivane's printing module"};
  return {module, ""};
}

}  // namespace

std::string printModulePath(const std::string& program, const std::string& fromProgramFolder) {
  const std::string folder = std::filesystem::path(program).parent_path().string();
  const std::string beside = folder + "/" + MODULE_FILE;
  std::error_code error;
  if (std::filesystem::is_regular_file(beside, error)) return beside;
  return folder + "/" + fromProgramFolder + "/" + MODULE_FILE;
}

const PrintModule* printModule(std::string& problem) {
  static const Loaded loaded = load();
  problem = loaded.problem;
  return loaded.module;
}

}  // namespace mrv
