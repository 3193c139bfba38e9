// Arbitrary bytes as an animation description (content/animations/*.json), read against the
// frames of one of the game's cats. It is either named as broken content or gives clips that
// play: each with frames and a frame rate whose frame lookups stay among those frames.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/Catalogue.h"
#include "platform/render/AnimationClips.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

const std::string& DescriptionPath() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "catfoster-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr);
    return pattern + "/animations.json";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(DescriptionPath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::map<std::string, engine::AnimationClip> clips;
  try {
    clips = engine::LoadAnimationClips(DescriptionPath(), ContentDir() + "/art/cats/normCat1");
  } catch (const engine::AssetError&) {
    return 0;
  }
  Require(!clips.empty());
  for (const auto& [name, clip] : clips) {
    Require(!clip.frames.empty());
    Require(std::isfinite(clip.fps) && clip.fps > 0);
    for (float seconds : {0.0f, 0.4f, 7.0f, 86400.0f * 30})
      Require(clip.FrameAt(seconds) < clip.frames.size());
  }
  return 0;
}
