#pragma once
// The game's content, loaded once per benchmark run and shared by every benchmark in it.
#include <memory>

#include "content/GameContent.h"
#include "platform/Files.h"

inline std::shared_ptr<const GameContent> BenchContent() {
  static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
  return content;
}
