#pragma once
#include <map>
#include <string>

#include "platform/Math.h"
#include "platform/render/AnimatorController.h"

namespace engine {

struct ClipLoadOptions {
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};
};

// Reads flip-book clips: a JSON file describes each animation (frame count, fps, loop) and
// the frames are the files "<animation>_<n>.svg" (or .png) in `framesDir`, numbered from 0
// or from 1. The JSON is either {"animations": {...}} or the map itself, with entries
// {"frames": 4, "fps": 8, "loop": true}; "frames" may also list the file names, and a
// top-level "fps" or "loop" gives the default for entries without one.
// Throws AssetError naming the file on a missing or malformed description or frame.
std::map<std::string, AnimationClip> LoadAnimationClips(const std::string& jsonPath, const std::string& framesDir,
                                                        const ClipLoadOptions& options = {});

}  // namespace engine
