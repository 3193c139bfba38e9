#pragma once
// What the benchmarks that start the game share: its content, loaded once per benchmark run,
// and an empty data folder to start each game in.
#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "platform/Files.h"

inline std::shared_ptr<const GameContent> BenchContent() {
  static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
  return content;
}

// Empties `dir` (making it if missing) and makes it the game's data folder.
inline void UseEmptyDataFolder(const std::string& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Files::SetPersistentDataPath(dir);
}
