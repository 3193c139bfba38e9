#pragma once
#include <string>

namespace engine::input {

// One binding of an action to a control path. A rebinding sets an override path that
// replaces the authored one until the overrides are removed.
struct InputBinding {
  std::string id;            // stable across runs: the overrides name their binding by it
  std::string path;          // as authored
  std::string overridePath;  // empty: no override

  const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
  bool hasOverride() const { return !overridePath.empty(); }
};

}  // namespace engine::input
