#include "storage/fault.h"

#include <cerrno>
#include <cstring>

namespace mrv {

std::string faultWords(int errnoValue, const std::string& path) {
  switch (errnoValue) {
    case EROFS: return "the folder is read-only";
    case EACCES: case EPERM: return "permission denied on " + path;
    case ENOENT: return "no such file or folder: " + path;
    case ENOTDIR: return path + " is not a folder";
    case ENOSPC: case EDQUOT: return "no space left on the device";
    case ELOOP: return "too many links";
    case EIO: return "input/output error";
    default: return std::strerror(errnoValue);
  }
}

}  // namespace mrv
