/*
 * Reads Linux's /proc link to locate the running program's folder.
 */
#include "platform/ExecutableFolder.h"

#include <filesystem>

namespace engine {

std::string ExecutableFolder() {
  // Passing this keeps read_symlink from throwing on failure.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path().string();
}

}  // namespace engine
