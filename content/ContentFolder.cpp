/*
 * Finds the content folder by testing candidate paths in order for a catalogue file. A named
 * folder or the environment variable replaces the places beside the executable.
 */
#include "content/ContentFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/ExecutableFolder.h"

#ifndef CATFOSTER_INSTALLED_CONTENT
#define CATFOSTER_INSTALLED_CONTENT "../share/catfoster"
#endif

std::vector<std::string> ContentFolder::Candidates(const std::string& named) {
  if (!named.empty()) return {named};
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("CATFOSTER_CONTENT_DIR"); env && *env) return {env};
  const std::string exe = engine::ExecutableFolder();
  if (exe.empty()) return {};
  auto beside = [&](const char* relative) {
    return (std::filesystem::path(exe) / relative).lexically_normal().string();
  };
  // Folds ".." by text alone: /opt/game/bin gives /opt/game/share/catfoster.
  return {beside(CATFOSTER_INSTALLED_CONTENT), beside("content")};
}

bool ContentFolder::Holds(const std::string& dir) {
  std::error_code ec;
  // With ec, a path that cannot be examined counts as no content instead of throwing.
  return std::filesystem::is_regular_file(std::filesystem::path(dir) / "data" / "catalogue.json", ec);
}

std::optional<std::string> ContentFolder::Find(const std::string& named) {
  for (const std::string& dir : Candidates(named))
    if (Holds(dir)) return dir;
  return std::nullopt;
}
