/*
 * Turns a JSON description into playable clips. LoadAnimationClips parses the file, takes the
 * file-wide fps and loop defaults, and has ReadClip build one clip per entry. ReadClip first
 * settles the full list of frame paths, probing the disk through FramePath when only a count is
 * given, and then loads the sprites. JSON type errors thrown at any depth of this are turned into
 * AssetError in one place, so a failed load returns no partial map.
 */
#include "platform/render/AnimationClips.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace engine {

namespace {

using nlohmann::json;

// The frame file for number `n`, trying SVG before PNG. A name the file system cannot hold
// (too long, say) names no frame, like a missing file.
std::string FramePath(const std::string& dir, const std::string& name, std::int64_t n) {
  for (const char* ext : {".svg", ".png"}) {
    std::string p = dir + "/" + name + "_" + std::to_string(n) + ext;
    // With an error code, exists answers false on failure instead of throwing a filesystem
    // exception, which the JSON catch in LoadAnimationClips would not convert.
    std::error_code error;
    if (std::filesystem::exists(p, error)) return p;
  }
  return {};
}

// Frame rates a flip-book can have: above 0, and no faster than any screen shows them.
constexpr double kMaxFps = 1000;

// The frame rate at `key`, or `fallback` when there is none.
float FpsOf(const json& parent, const char* key, float fallback, const std::string& where) {
  if (!parent.contains(key)) return fallback;
  const json& value = parent.at(key);
  // A value that is not a number reads as 0, so it fails the range check below like a real 0.
  const double fps = value.is_number() ? value.get<double>() : 0;
  if (!(fps > 0 && fps <= kMaxFps))
    throw AssetError(where + " needs an fps above 0 and at most " + std::to_string(static_cast<int>(kMaxFps)));
  return static_cast<float>(fps);
}

AnimationClip ReadClip(const std::string& jsonPath, const std::string& dir, const std::string& name,
                       const json& entry, float defaultFps, bool defaultLoop, const ClipLoadOptions& options) {
  AnimationClip clip;
  clip.fps = FpsOf(entry, "fps", defaultFps, jsonPath + ": animation \"" + name + "\"");
  clip.loop = entry.value("loop", defaultLoop);

  const json* frames = nullptr;
  // The first key present wins: with both "frames" and "count", "count" is not read.
  for (const char* key : {"frames", "frameCount", "count"})
    if (entry.contains(key)) {
      frames = &entry.at(key);
      break;
    }
  if (!frames) throw AssetError(jsonPath + ": animation \"" + name + "\" has no frame count");

  std::vector<std::string> paths;
  if (frames->is_array()) {
    // Listed names carry their own extension and are not probed here; an empty list gives a clip
    // without frames, while a count of 0 is an error.
    for (const json& f : *frames) paths.push_back(dir + "/" + f.get<std::string>());
  } else {
    // A count written as 4.0 is refused too, because the parser stores it as floating point.
    if (!frames->is_number_integer()) throw AssetError(jsonPath + ": animation \"" + name + "\" needs a whole frame count");
    const std::int64_t count = frames->get<std::int64_t>();
    if (count < 1) throw AssetError(jsonPath + ": animation \"" + name + "\" has no frames");
    const std::int64_t first = FramePath(dir, name, 0).empty() ? 1 : 0;
    for (std::int64_t i = 0; i < count; ++i) {
      std::string p = FramePath(dir, name, first + i);
      if (p.empty()) {
        // Without frame 0 the frames are read as counting from 1; when only the last of those
        // is missing, frame 0 is as likely the one that went.
        const std::string missing = name + "_" + std::to_string(first + i) + ".svg";
        // With a count of 4 and files 1 to 3 present, the search starts at 1 and fails at 4, so
        // the message names both 0 and 4.
        const bool zeroToo = first == 1 && first + i == count;
        throw AssetError("frame " + dir + "/" + (zeroToo ? name + "_0.svg (or " + missing + ")" : missing) + " of " +
                         jsonPath + " is missing");
      }
      paths.push_back(p);
    }
  }
  for (const std::string& p : paths) clip.frames.push_back(Sprite::Load(p, options.pixelsPerUnit, options.pivot));
  return clip;
}

}  // namespace

std::map<std::string, AnimationClip> LoadAnimationClips(const std::string& jsonPath, const std::string& framesDir,
                                                        const ClipLoadOptions& options) {
  std::string error;
  const auto bytes = Files::ReadAll(jsonPath, kMaxDescriptionFileBytes, &error);
  if (!bytes) throw AssetError("animation description " + jsonPath + " " + error);
  // The last argument turns parse exceptions off; bad syntax comes back as a discarded value,
  // tested next.
  json doc = json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw AssetError("animation description " + jsonPath + " is not a JSON object");

  std::map<std::string, AnimationClip> clips;
  try {
    const float defaultFps = FpsOf(doc, "fps", 8.0f, "animation description " + jsonPath);
    const bool defaultLoop = doc.value("loop", true);
    const json& anims = doc.contains("animations") ? doc.at("animations") : doc;
    if (anims.is_array()) {
      for (const json& entry : anims) {
        // An entry without a name throws and is reported as malformed; a repeated name replaces
        // the earlier clip.
        std::string name = entry.at("name").get<std::string>();
        clips[name] = ReadClip(jsonPath, framesDir, name, entry, defaultFps, defaultLoop, options);
      }
    } else {
      // When the document itself is the map, its top-level "fps" and "loop" are members here too;
      // skipping non-objects keeps them from being read as animations.
      for (auto it = anims.begin(); it != anims.end(); ++it)
        if (it.value().is_object())
          clips[it.key()] = ReadClip(jsonPath, framesDir, it.key(), it.value(), defaultFps, defaultLoop, options);
    }
  } catch (const json::exception& e) {
    throw AssetError("animation description " + jsonPath + " is malformed: " + e.what());
  }
  if (clips.empty()) throw AssetError("animation description " + jsonPath + " describes no animation");
  return clips;
}

}  // namespace engine
