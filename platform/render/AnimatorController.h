#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

class GameObject;

// A flip-book animation: frames shown at `fps`, looping or holding the last frame.
struct AnimationClip {
  std::vector<SpriteRef> frames;
  float fps = 8;
  bool loop = true;
  // Optional: content that animates more than the picture (a sliding panel) is called
  // with the state's time in seconds each frame the state is current.
  std::function<void(GameObject&, float seconds)> sample;

  float Length() const { return frames.empty() || fps <= 0 ? 0.0f : static_cast<float>(frames.size()) / fps; }
  // The frame shown `seconds` after the clip started.
  std::size_t FrameAt(float seconds) const { return FrameOfStep(StepAt(seconds)); }
  // How many frame lengths have passed `seconds` after the start (0 without frames or
  // speed); the shown frame changes only when this does.
  std::size_t StepAt(float seconds) const {
    if (frames.empty() || fps <= 0 || seconds <= 0) return 0;
    // Both are above zero here, so the cast rounds down as floor would, at a fraction of a
    // call's cost.
    return static_cast<std::size_t>(seconds * fps);
  }
  // The frame shown once `step` frame lengths have passed.
  std::size_t FrameOfStep(std::size_t step) const {
    if (frames.empty()) return 0;
    const std::size_t n = frames.size();
    return loop ? step % n : (step < n ? step : n - 1);
  }
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

// Leaves `from` (a state name, or AnimatorController::kAnyState) for `to` when every
// condition holds. No conditions: always holds (a fallback at the end of the list).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
};

// Authored data: named states with their clips, bool parameters with their start values,
// and transitions in priority order. Shared by every animator that plays it.
class AnimatorController {
 public:
  static inline const std::string kAnyState = "any state";

  // The first state added is the default unless `defaultState` is set.
  void AddState(const std::string& name, AnimationClip clip);
  void AddBool(const std::string& name, bool initial = false) { parameters[name] = initial; }
  void AddTransition(const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions);

  const AnimationClip* FindState(const std::string& name) const;
  bool HasParameter(const std::string& name) const { return parameters.count(name) != 0; }

  std::string defaultState;
  std::map<std::string, AnimationClip> states;
  std::map<std::string, bool> parameters;
  std::vector<AnimatorTransition> transitions;  // checked in this order
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// "When `parameter` is true, show `state`."
struct PrecedenceRule {
  std::string parameter;
  std::string state;
};

// A controller whose state follows its bool parameters: the first rule whose parameter is
// true picks the state, and `fallbackState` shows when none is. Every rule's parameter is
// defined (false at start) and every named state must have a clip in `clips`; throws
// AssetError naming the missing state otherwise.
AnimatorController BuildPrecedenceController(const std::map<std::string, AnimationClip>& clips,
                                             const std::vector<PrecedenceRule>& rules,
                                             const std::string& fallbackState);

}  // namespace engine
