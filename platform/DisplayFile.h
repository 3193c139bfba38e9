#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// What display.json holds: the window's size, full screen and the quality level. Each value
// is read by its own type: one that is missing, of another type or out of range is left
// unset (and its key listed in `wrongKeys` when it was there but unusable), so the others
// still apply.
struct DisplayFile {
  static constexpr std::size_t kMaxBytes = 64 * 1024;  // four values take under 100 bytes
  static constexpr int kMaxSide = 16384;

  std::optional<int> width, height;
  std::optional<bool> fullScreen;
  std::optional<int> qualityLevel;
  std::vector<std::string> wrongKeys;  // in the order width, height, fullScreen, qualityLevel

  // None when the bytes are not a JSON object at all.
  static std::optional<DisplayFile> Parse(std::span<const std::uint8_t> bytes, int qualityLevels);
};

}  // namespace engine
