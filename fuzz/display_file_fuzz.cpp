// Arbitrary bytes as display.json. Whatever it accepts holds only values the display can be
// given: sizes from 1 to the largest side, a quality level in the list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/DisplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::DisplayFile;
  const auto file = DisplayFile::Parse({data, size}, 3);
  if (!file) return 0;
  for (const auto& side : {file->width, file->height})
    if (side && (*side < 1 || *side > DisplayFile::kMaxSide)) std::abort();
  if (file->qualityLevel && (*file->qualityLevel < 0 || *file->qualityLevel > 2)) std::abort();
  if (file->wrongKeys.size() > 4) std::abort();
  return 0;
}
